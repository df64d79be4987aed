#include "TapNames.h"

#include "app/Application.h"
#include "frontend/headless/ObjectLookup.h"
#include "frontend/headless/ScreenPoint.h"
#include "graphics/Camera.h"
#include "physics/PhysicsWorld.h"

namespace frontend::desktop {

namespace {

// The screen the tap step projects onto: the application's, else the layout's.
engine::Vec2 TapScreen(engine::Engine& engine) {
    if (const auto* application = engine.TryGet<app::Application>())
        return {static_cast<float>(application->screenWidth()),
                static_cast<float>(application->screenHeight())};
    return {1280, 720};
}

const engine::GameObject* ObjectAt(engine::Engine& engine, engine::Vec2 point,
                                   engine::Vec2 screen) {
    const graphics::Camera* camera = graphics::Camera::Current(engine);
    const auto* world = engine.TryGet<physics::PhysicsWorld>();
    if (!camera || !world)
        return nullptr;
    const std::optional<physics::RaycastHit> hit =
        world->Raycast(camera->ScreenPointToRay(point, screen));
    return hit ? hit->gameObject.get() : nullptr;
}

}  // namespace

std::optional<std::string> TapNameAt(engine::Engine& engine, engine::Vec2 layout) {
    const engine::Vec2 screen = TapScreen(engine);
    const engine::GameObject* pressed = ObjectAt(engine, layout, screen);
    if (!pressed)
        return std::nullopt;
    std::string path;
    for (const engine::Transform* t = &pressed->transform(); t; t = t->parent()) {
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
        if (headless::FindNamed(engine, path) != pressed)
            continue;
        const headless::ScreenPoint tap = headless::ScreenPointOf(engine, path, screen);
        if (tap.ok && ObjectAt(engine, tap.point, screen) == pressed)
            return path;
    }
    return std::nullopt;
}

}  // namespace frontend::desktop
