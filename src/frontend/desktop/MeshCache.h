// The meshes on the graphics card: one vertex buffer of positions per mesh and one index
// buffer per sub-mesh, made the first time a mesh is drawn and freed once the scene no longer
// holds the mesh (meshes are immutable, so a live mesh never needs uploading again).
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
    // Frees the buffers of meshes nobody holds any more; once a frame.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const graphics::Mesh> mesh;
        GLuint vertexArray = 0;
        GLuint positions = 0;
        std::vector<GLuint> indexBuffers;
        std::vector<GLsizei> indexCounts;
    };
    static Entry Upload(const graphics::MeshRef& mesh);
    static void Free(Entry& entry);

    std::map<const graphics::Mesh*, Entry> entries_;
};

}  // namespace frontend::desktop
