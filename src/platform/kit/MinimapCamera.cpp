#include "MinimapCamera.h"

#include "graphics/Camera.h"

namespace kit {

engine::Quat MinimapCamera::LookingDown() {
    return engine::Quat::Euler(90, 0, 0);
}

void MinimapCamera::Awake() {
    auto* camera = gameObject().GetComponent<graphics::Camera>();
    if (!camera)
        camera = &gameObject().AddComponent<graphics::Camera>();
    camera->rect = screenRect;
    camera->depth = depth;
    transform().SetRotation(LookingDown());
}

void MinimapCamera::LateUpdate() {
    if (!target)
        return;
    transform().SetPosition(target->transform().position() + engine::Vec3::Up() * height);
    transform().SetRotation(LookingDown());
}

}  // namespace kit
