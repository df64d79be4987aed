/*
 * Keeps OpenGL copies of meshes, keyed by the mesh's address. Bind uploads a mesh on first use and
 * leaves it bound for drawing, while Sweep and the destructor release the buffers. Entries hold
 * weak pointers, so the cache never keeps a mesh alive. All of it, the destructor included, needs
 * the OpenGL context current.
 */
#include "MeshCache.h"

namespace frontend::desktop {

MeshCache::~MeshCache() {
    for (auto& [mesh, entry] : entries_)
        Free(entry);
}

// The vertex array is bound first because it records the attribute set-up that follows.
MeshCache::Entry MeshCache::Upload(const graphics::MeshRef& mesh) {
    Entry entry;
    entry.mesh = mesh;
    glGenVertexArrays(1, &entry.vertexArray);
    glBindVertexArray(entry.vertexArray);
    glGenBuffers(1, &entry.positions);
    glBindBuffer(GL_ARRAY_BUFFER, entry.positions);
    const auto& vertices = mesh->vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(engine::Vec3)),
                 vertices.data(), GL_STATIC_DRAW);
    // Attribute 0 is the position, three tightly packed floats, and is the only attribute supplied
    // here.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vec3), nullptr);
    // Each upload replaces the index buffer attached to the vertex array, so after the loop the
    // last sub-mesh's is attached and Bind must choose again.
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const auto& triangles = mesh->GetTriangles(s);
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)),
                     triangles.data(), GL_STATIC_DRAW);
        entry.indexBuffers.push_back(buffer);
        entry.indexCounts.push_back(static_cast<GLsizei>(triangles.size()));
    }
    return entry;
}

// An Entry has no destructor that frees its buffers, so this must run before one is erased.
// Resetting it afterwards leaves no stale names behind.
void MeshCache::Free(Entry& entry) {
    if (!entry.indexBuffers.empty()) {
        glDeleteBuffers(static_cast<GLsizei>(entry.indexBuffers.size()), entry.indexBuffers.data());
    }
    glDeleteBuffers(1, &entry.positions);
    glDeleteVertexArrays(1, &entry.vertexArray);
    entry = {};
}

GLsizei MeshCache::Bind(const graphics::MeshRef& mesh, int subMesh) {
    if (!mesh || subMesh < 0 || subMesh >= mesh->subMeshCount())
        return 0;
    auto it = entries_.find(mesh.get());
    // The same address may belong to a newer mesh once the old one is gone.
    if (it != entries_.end() && it->second.mesh.lock() != mesh) {
        Free(it->second);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end())
        it = entries_.emplace(mesh.get(), Upload(mesh)).first;
    const Entry& entry = it->second;
    glBindVertexArray(entry.vertexArray);
    // The index buffer binding belongs to the vertex array, so this has to come after binding that
    // array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffers[static_cast<std::size_t>(subMesh)]);
    return entry.indexCounts[static_cast<std::size_t>(subMesh)];
}

void MeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace frontend::desktop
