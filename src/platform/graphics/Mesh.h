// Geometry the renderer draws: vertex positions, normals and texture coordinates, and one or
// more sub-meshes, each a triangle list drawn with the renderer's material of the same index.
//
// Winding: a triangle's front is the side from which its corners run clockwise (left-handed
// space, as the rest of the engine). Equivalently Cross(b - a, c - a) points out of the front.
// With Camera's projection (no axis flipped), an OpenGL front end culls back faces with
// glFrontFace(GL_CW). Texture coordinates have their origin at the bottom left.
//
// Meshes are shared and immutable once handed out (MeshRef); build a new one to change it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <array>

#include "Bounds.h"
#include "Mat4.h"
#include "engine/Math.h"

namespace graphics {

// Up to four bones that move a vertex, and how much each does (the weights add up to 1).
struct BoneWeight {
    std::array<std::uint16_t, 4> bone{};
    std::array<float, 4> weight{};
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<engine::Vec3>& vertices() const { return vertices_; }
    const std::vector<engine::Vec3>& normals() const { return normals_; }
    const std::vector<engine::Vec2>& uv() const { return uv_; }
    // Setting the positions also recomputes the bounds.
    void SetVertices(std::vector<engine::Vec3> vertices);
    void SetNormals(std::vector<engine::Vec3> normals);
    void SetUV(std::vector<engine::Vec2> uv);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Three indices per triangle; an empty list for a sub-mesh the mesh does not have.
    const std::vector<std::uint32_t>& GetTriangles(int subMesh) const;
    // Sets the list of one sub-mesh, adding sub-meshes up to it when needed.
    void SetTriangles(std::vector<std::uint32_t> triangles, int subMesh = 0);
    std::size_t triangleCount() const;

    const Bounds& bounds() const { return bounds_; }

    // A skinned mesh: one weight record per vertex, and for each bone the matrix from the
    // mesh's space into that bone's space at rest (the bind pose). Both empty: a rigid mesh.
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    const std::vector<Mat4>& bindposes() const { return bindposes_; }
    void SetSkin(std::vector<BoneWeight> weights, std::vector<Mat4> bindposes);

    // Why the mesh cannot be drawn as it is (attribute counts that differ from the vertex
    // count, a list that is not whole triangles, an index past the vertices); empty when it can.
    const std::string& Problem() const { return problem_; }

private:
    void Validate();

    std::string name_;
    std::vector<engine::Vec3> vertices_;
    std::vector<engine::Vec3> normals_;
    std::vector<engine::Vec2> uv_;
    std::vector<std::vector<std::uint32_t>> subMeshes_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Mat4> bindposes_;
    Bounds bounds_;
    std::string problem_;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace graphics
