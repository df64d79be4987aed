#include "Waypoint.h"

#include "MeshShape.h"
#include "graphics/Primitives.h"

namespace content {

namespace {
constexpr float kPostHeight = 1.2f;
}  // namespace

engine::TemplateRef WaypointTemplate(graphics::MaterialRef material) {
    const graphics::MeshRef post = graphics::Primitives::Cylinder(0.08f, kPostHeight, 8);
    // The object stays at ground level, where the foal's feet arrive; the post stands on it.
    return engine::MakeTemplate("Waypoint", [post, material](engine::GameObject& root) {
        AddShapeChild(root, "Post", {0, kPostHeight / 2, 0}, post, material);
    });
}

engine::GameObject& PlaceWaypoint(engine::Engine& engine, const engine::TemplateRef& waypoint,
                                  std::string name, engine::Vec3 groundPoint) {
    engine::GameObject& copy = engine.Instantiate(waypoint, groundPoint, engine::Quat{});
    copy.SetName(std::move(name));
    return copy;
}

}  // namespace content
