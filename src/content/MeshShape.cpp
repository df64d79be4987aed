#include "MeshShape.h"

#include "engine/Engine.h"
#include "graphics/MeshFilter.h"

namespace content {

graphics::MeshRenderer& AddMeshShape(engine::GameObject& object, graphics::MeshRef mesh,
                                     graphics::MaterialRef material) {
    object.AddComponent<graphics::MeshFilter>().mesh = std::move(mesh);
    auto& renderer = object.AddComponent<graphics::MeshRenderer>();
    renderer.SetMaterial(std::move(material));
    return renderer;
}

engine::GameObject& AddShapeChild(engine::GameObject& parent, std::string name,
                                  engine::Vec3 localPosition, graphics::MeshRef mesh,
                                  graphics::MaterialRef material) {
    engine::GameObject& child = parent.engine().CreateObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    AddMeshShape(child, std::move(mesh), std::move(material));
    return child;
}

}  // namespace content
