#include "Obstacle.h"

#include "MeshShape.h"
#include "graphics/Primitives.h"
#include "nav/NavObstacle.h"
#include "physics/BoxCollider.h"

namespace content {

engine::TemplateRef ObstacleTemplate(graphics::MaterialRef material) {
    // Unit sized: the collider, the navigation box and the mesh all follow the copy's scale.
    graphics::MeshRef cube = graphics::Primitives::Box(engine::Vec3::One());
    return engine::MakeTemplate("Obstacle", [cube, material](engine::GameObject& root) {
        root.AddComponent<physics::BoxCollider>();
        root.AddComponent<nav::NavObstacle>();
        AddMeshShape(root, cube, material);
    });
}

engine::GameObject& PlaceObstacle(engine::Engine& engine, const engine::TemplateRef& obstacle,
                                  std::string name, engine::Vec3 groundPoint, engine::Vec3 size,
                                  float yaw) {
    const engine::Vec3 center = groundPoint + engine::Vec3::Up() * (size.y / 2);
    engine::GameObject& copy = engine.Instantiate(obstacle, center, engine::Quat::Euler(0, yaw, 0));
    copy.SetName(std::move(name));
    copy.transform().SetLocalScale(size);
    return copy;
}

}  // namespace content
