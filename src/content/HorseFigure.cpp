/*
 * Describes a horse of boxes and cylinders as a template and places copies of it. The template
 * leaves its materials null and the attaching step paints every renderer it finds in the copy, so
 * one template can serve several coats and sizes.
 */
#include "HorseFigure.h"

#include "MeshShape.h"
#include "engine/Engine.h"
#include "graphics/Primitives.h"
#include "graphics/Renderer.h"

namespace content {

namespace {
// The other heights build on this: the body's centre is at 0.8 + 0.4 = 1.2, so its 0.8 high box
// starts where the legs end.
constexpr float kLegHeight = 0.8f;
}  // namespace

engine::TemplateRef HorseFigureTemplate() {
    const graphics::MeshRef body = graphics::Primitives::Box({0.9f, 0.8f, 2.0f});
    const graphics::MeshRef head = graphics::Primitives::Box({0.4f, 0.9f, 0.5f});
    const graphics::MeshRef leg = graphics::Primitives::Cylinder(0.12f, kLegHeight, 8);
    return engine::MakeTemplate("HorseFigure", [=](engine::GameObject& root) {
        AddShapeChild(root, "Body", {0, kLegHeight + 0.4f, 0}, body, nullptr);
        AddShapeChild(root, "Head", {0, kLegHeight + 1.0f, 1.1f}, head, nullptr);
        for (const float x : {-0.3f, 0.3f}) {
            for (const float z : {-0.75f, 0.75f}) {
                AddShapeChild(root, "Leg", {x, kLegHeight / 2, z}, leg, nullptr);
            }
        }
    });
}

engine::GameObject& AttachHorseFigure(engine::GameObject& owner, const engine::TemplateRef& figure,
                                      float scale, const graphics::MaterialRef& coat) {
    engine::Transform& at = owner.transform();
    engine::GameObject& copy =
        owner.engine().Instantiate(figure, at.position(), at.rotation(), &at);
    // The figure's origin is at its feet, so scaling leaves them on the ground.
    copy.transform().SetLocalScale(engine::Vec3::One() * scale);
    for (graphics::Renderer* renderer : copy.GetComponentsInChildren<graphics::Renderer>(true))
        renderer->SetMaterial(coat);
    return copy;
}

}  // namespace content
