#include "MeshCache.h"

namespace frontend::desktop {

MeshCache::~MeshCache() {
    for (auto& [owner, skinned] : skinned_)
        Free(skinned);
    for (auto& [mesh, entry] : entries_)
        Free(entry);
}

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
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vec3), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vec3), nullptr);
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

void MeshCache::Free(Skinned& skinned) {
    glDeleteBuffers(1, &skinned.positions);
    glDeleteVertexArrays(1, &skinned.vertexArray);
    skinned = {};
}

MeshCache::Entry* MeshCache::Find(const graphics::MeshRef& mesh) {
    auto it = entries_.find(mesh.get());
    // The same address may belong to a newer mesh once the old one is gone.
    if (it != entries_.end() && it->second.mesh.lock() != mesh) {
        Free(it->second);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end())
        it = entries_.emplace(mesh.get(), Upload(mesh)).first;
    return &it->second;
}

GLsizei MeshCache::Bind(const graphics::MeshRef& mesh, int subMesh) {
    if (!mesh || subMesh < 0 || subMesh >= mesh->subMeshCount())
        return 0;
    const Entry& entry = *Find(mesh);
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffers[static_cast<std::size_t>(subMesh)]);
    return entry.indexCounts[static_cast<std::size_t>(subMesh)];
}

void MeshCache::UploadSkinned(const void* owner, const graphics::MeshRef& mesh,
                              const std::vector<engine::Vec3>& world) {
    if (!mesh || world.size() != mesh->vertices().size())
        return;
    const Entry& rest = *Find(mesh);
    Skinned& skinned = skinned_[owner];
    if (skinned.mesh.lock() != mesh) {
        if (skinned.vertexArray)
            Free(skinned);
        skinned.mesh = mesh;
        glGenVertexArrays(1, &skinned.vertexArray);
        glBindVertexArray(skinned.vertexArray);
        glGenBuffers(1, &skinned.positions);
        glBindBuffer(GL_ARRAY_BUFFER, skinned.positions);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(world.size() * sizeof(engine::Vec3)),
                     nullptr, GL_DYNAMIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vec3), nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, rest.positions);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vec3), nullptr);
    }
    glBindBuffer(GL_ARRAY_BUFFER, skinned.positions);
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(world.size() * sizeof(engine::Vec3)), world.data());
    skinned.drawn = true;
}

GLsizei MeshCache::BindSkinned(const void* owner, int subMesh) {
    const auto it = skinned_.find(owner);
    if (it == skinned_.end())
        return 0;
    const graphics::MeshRef mesh = it->second.mesh.lock();
    if (!mesh || subMesh < 0 || subMesh >= mesh->subMeshCount())
        return 0;
    const Entry& entry = *Find(mesh);
    glBindVertexArray(it->second.vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffers[static_cast<std::size_t>(subMesh)]);
    return entry.indexCounts[static_cast<std::size_t>(subMesh)];
}

void MeshCache::Sweep() {
    for (auto it = skinned_.begin(); it != skinned_.end();) {
        if (!it->second.drawn || it->second.mesh.expired()) {
            Free(it->second);
            it = skinned_.erase(it);
        } else {
            it->second.drawn = false;
            ++it;
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace frontend::desktop
