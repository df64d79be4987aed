// What the scene asks the renderer to draw this frame: one item per sub-mesh of every enabled
// renderer on an active object. Front ends gather it once per frame and sort it as they like.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "Mat4.h"
#include "Material.h"
#include "Mesh.h"
#include "engine/Handle.h"

namespace engine {
class Engine;
}

namespace graphics {

class Renderer;

struct DrawItem {
    MeshRef mesh;
    int subMesh = 0;
    MaterialRef material;  // nullptr: the front end's fallback look
    Mat4 model;            // object to world
    engine::Handle<Renderer> renderer;
};

class DrawList {
public:
    // Rebuilds the list from the scene. Renderers without a mesh are skipped; a mesh that
    // cannot be drawn (see Mesh::Problem) is skipped and logged once.
    void Gather(engine::Engine& engine);
    const std::vector<DrawItem>& items() const { return items_; }

private:
    bool Drawable(engine::Engine& engine, const MeshRef& mesh);

    std::vector<DrawItem> items_;
    std::set<std::weak_ptr<const Mesh>, std::owner_less<>> reported_;
};

}  // namespace graphics
