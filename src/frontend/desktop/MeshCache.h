// The meshes on the graphics card: one vertex buffer of positions per mesh and one index
// buffer per sub-mesh, made the first time a mesh is drawn and freed once the scene no longer
// holds the mesh (meshes are immutable, so a live mesh never needs uploading again). A skinned
// mesh's renderer also gets a buffer of its own for the vertices where its bones put them,
// refilled every frame it is drawn. Attribute 0 is the drawn position, attribute 1 the mesh's
// own (rest) position, which the texture patterns are painted from.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Gl.h"
#include "graphics/Mesh.h"

namespace frontend::desktop {

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Binds the mesh's vertex array and returns the index count of the sub-mesh (0: nothing
    // to draw). The index buffer holds GL_UNSIGNED_INT indices.
    GLsizei Bind(const graphics::MeshRef& mesh, int subMesh);
    // This frame's vertices of the skinned mesh `mesh` drawn by `owner`, in world space.
    void UploadSkinned(const void* owner, const graphics::MeshRef& mesh,
                       const std::vector<engine::Vec3>& world);
    // Like Bind, for what UploadSkinned last filled for `owner`.
    GLsizei BindSkinned(const void* owner, int subMesh);
    // Frees the buffers of meshes nobody holds any more, and of skinned renderers not drawn
    // since the last sweep; once a frame.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const graphics::Mesh> mesh;
        GLuint vertexArray = 0;
        GLuint positions = 0;
        std::vector<GLuint> indexBuffers;
        std::vector<GLsizei> indexCounts;
    };
    struct Skinned {
        std::weak_ptr<const graphics::Mesh> mesh;
        GLuint vertexArray = 0;
        GLuint positions = 0;
        bool drawn = false;
    };
    static Entry Upload(const graphics::MeshRef& mesh);
    static void Free(Entry& entry);
    static void Free(Skinned& skinned);
    Entry* Find(const graphics::MeshRef& mesh);

    std::map<const graphics::Mesh*, Entry> entries_;
    std::map<const void*, Skinned> skinned_;
};

}  // namespace frontend::desktop
