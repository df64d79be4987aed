#include "Mesh.h"

#include <fmt/format.h>

#include <cassert>

namespace graphics {

void Mesh::SetVertices(std::vector<engine::Vec3> vertices) {
    vertices_ = std::move(vertices);
    bounds_ = Bounds::FromPoints(vertices_);
    Validate();
}

void Mesh::SetNormals(std::vector<engine::Vec3> normals) {
    normals_ = std::move(normals);
    Validate();
}

void Mesh::SetUV(std::vector<engine::Vec2> uv) {
    uv_ = std::move(uv);
    Validate();
}

void Mesh::SetSkin(std::vector<BoneWeight> weights, std::vector<Mat4> bindposes) {
    boneWeights_ = std::move(weights);
    bindposes_ = std::move(bindposes);
    Validate();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::uint32_t> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount())
        return kNone;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int subMesh) {
    assert(subMesh >= 0 && "Mesh::SetTriangles: negative sub-mesh index");
    // Where asserts are compiled out, a negative index leaves the mesh unchanged.
    if (subMesh < 0)
        return;
    const auto index = static_cast<std::size_t>(subMesh);
    // Setting sub-mesh 2 on an empty mesh also creates 0 and 1 with empty lists, which pass
    // Validate and which DrawList skips.
    if (index >= subMeshes_.size())
        subMeshes_.resize(index + 1);
    subMeshes_[index] = std::move(triangles);
    Validate();
}

std::size_t Mesh::triangleCount() const {
    std::size_t n = 0;
    for (const auto& list : subMeshes_)
        n += list.size() / 3;
    return n;
}

// Checked on every change rather than on every draw: a shared mesh is drawn far more often
// than it is built.
void Mesh::Validate() {
    problem_.clear();
    const std::size_t n = vertices_.size();
    if (!normals_.empty() && normals_.size() != n) {
        problem_ = fmt::format("{} normals for {} vertices", normals_.size(), n);
        return;
    }
    if (!uv_.empty() && uv_.size() != n) {
        problem_ = fmt::format("{} texture coordinates for {} vertices", uv_.size(), n);
        return;
    }
    if (!boneWeights_.empty() && boneWeights_.size() != n) {
        problem_ = fmt::format("{} bone weights for {} vertices", boneWeights_.size(), n);
        return;
    }
    for (const BoneWeight& w : boneWeights_) {
        for (const std::uint16_t b : w.bone) {
            if (b >= bindposes_.size()) {
                problem_ =
                    fmt::format("a vertex is weighted to bone {} of {}", b, bindposes_.size());
                return;
            }
        }
    }
    for (std::size_t s = 0; s < subMeshes_.size(); ++s) {
        const auto& list = subMeshes_[s];
        if (list.size() % 3 != 0) {
            problem_ =
                fmt::format("sub-mesh {} has {} indices, not whole triangles", s, list.size());
            return;
        }
        for (const std::uint32_t i : list) {
            if (i >= n) {
                problem_ = fmt::format("sub-mesh {} uses vertex {} of {}", s, i, n);
                return;
            }
        }
    }
}

}  // namespace graphics
