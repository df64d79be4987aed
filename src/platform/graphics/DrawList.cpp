#include "DrawList.h"

#include <fmt/format.h>

#include "Renderer.h"
#include "engine/Engine.h"

namespace graphics {

void DrawList::Gather(engine::Engine& engine) {
    items_.clear();
    std::erase_if(reported_, [](const auto& weak) { return weak.expired(); });
    for (Renderer* r : engine.FindObjectsOfType<Renderer>()) {
        if (!r->enabled())
            continue;
        const MeshRef mesh = r->DrawnMesh();
        if (!mesh || !Drawable(engine, mesh))
            continue;
        r->drawnFrame = engine.time().frameCount();
        const engine::Transform& t = r->transform();
        const Mat4 model = Mat4::TRS(t.position(), t.rotation(), t.lossyScale());
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            if (mesh->GetTriangles(s).empty())
                continue;
            items_.push_back({mesh, s, r->MaterialFor(s), model, engine::Handle<Renderer>(r)});
        }
    }
}

bool DrawList::Drawable(engine::Engine& engine, const MeshRef& mesh) {
    if (mesh->Problem().empty())
        return true;
    // insert reports true just for a mesh not yet in the set; later gathers skip the log.
    if (reported_.insert(mesh).second) {
        engine.log().Error(
            fmt::format("Mesh '{}' is not drawn: {}", mesh->name(), mesh->Problem()));
    }
    return false;
}

}  // namespace graphics
