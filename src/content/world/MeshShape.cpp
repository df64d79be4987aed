/*
 * Gives objects something to draw: AddMeshShape puts a mesh filter and a renderer on an existing
 * object, and AddShapeChild first creates a child to carry them.
 */
#include "MeshShape.h"

#include "engine/Engine.h"
#include "graphics/MeshFilter.h"

namespace content::world {

gfx::MeshRenderer& AddMeshShape(engine::GameObject& object, gfx::MeshRef mesh,
                                gfx::MaterialRef material) {
    // The filter holds the geometry and the renderer the material, so both must be on the same
    // object.
    object.AddComponent<gfx::MeshFilter>().mesh = std::move(mesh);
    auto& renderer = object.AddComponent<gfx::MeshRenderer>();
    renderer.SetMaterial(std::move(material));
    return renderer;
}

engine::GameObject& AddShapeChild(engine::GameObject& parent, std::string name,
                                  engine::Vec3 localPosition, gfx::MeshRef mesh,
                                  gfx::MaterialRef material) {
    // Parenting comes first, so the position set next is relative to the parent: under an
    // unrotated, unscaled parent at x 5, a local x of 1 lands at world x 6.
    engine::GameObject& child = parent.engine().CreateObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    AddMeshShape(child, std::move(mesh), std::move(material));
    return child;
}

}  // namespace content::world
