#include "MeshShape.h"

#include "engine/Engine.h"
#include "graphics/MeshFilter.h"

namespace content {

graphics::MeshRenderer& AddMeshShape(engine::GameObject& object, graphics::MeshRef mesh,
                                     graphics::MaterialRef material) {
    return AddMeshShape(object, std::move(mesh),
                        std::vector<graphics::MaterialRef>{std::move(material)});
}

graphics::MeshRenderer& AddMeshShape(engine::GameObject& object, graphics::MeshRef mesh,
                                     std::vector<graphics::MaterialRef> materials) {
    object.AddComponentWith<graphics::MeshFilter>(
        [&](graphics::MeshFilter& filter) { filter.mesh = std::move(mesh); });
    return object.AddComponentWith<graphics::MeshRenderer>(
        [&](graphics::MeshRenderer& renderer) { renderer.materials = std::move(materials); });
}

engine::GameObject& AddShapeChild(engine::GameObject& parent, std::string name,
                                  engine::Vec3 localPosition, graphics::MeshRef mesh,
                                  graphics::MaterialRef material) {
    return AddShapeChild(parent, std::move(name), localPosition, std::move(mesh),
                         std::vector<graphics::MaterialRef>{std::move(material)});
}

engine::GameObject& AddShapeChild(engine::GameObject& parent, std::string name,
                                  engine::Vec3 localPosition, graphics::MeshRef mesh,
                                  std::vector<graphics::MaterialRef> materials) {
    engine::GameObject& child = parent.engine().CreateObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    AddMeshShape(child, std::move(mesh), std::move(materials));
    return child;
}

}  // namespace content
