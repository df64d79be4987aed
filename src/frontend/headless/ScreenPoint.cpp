/*
 * Resolves a name to a point in pixels, trying widgets first and then scene objects projected
 * through the current camera. A failure comes back as a result carrying its reason.
 */
#include "ScreenPoint.h"

#include <fmt/format.h>

#include "ObjectLookup.h"
#include "graphics/Camera.h"
#include "ui/Ui.h"

namespace frontend::headless {

namespace {

ScreenPoint Miss(std::string why) {
    return {false, {}, std::move(why)};
}

ScreenPoint Project(engine::Engine& engine, const engine::GameObject& object,
                    engine::Vec2 screenSize) {
    const graphics::Camera* camera = graphics::Camera::Current(engine);
    if (!camera)
        return Miss(fmt::format("there is no camera to see \"{}\" through", object.name()));
    const engine::Vec3 p = camera->WorldToScreenPoint(object.transform().position(), screenSize);
    // Tested before the rectangle, because a point behind the camera can still project to x and y
    // inside the screen.
    if (p.z <= 0)
        return Miss(fmt::format("\"{}\" is behind the camera", object.name()));
    const engine::Rect screen{0, 0, screenSize.x, screenSize.y};
    if (!screen.Contains({p.x, p.y})) {
        return Miss(
            fmt::format("\"{}\" is off the screen, at ({:.0f}, {:.0f})", object.name(), p.x, p.y));
    }
    return {true, {p.x, p.y}, {}};
}

}  // namespace

ScreenPoint ScreenPointOf(engine::Engine& engine, std::string_view name, engine::Vec2 screenSize) {
    if (const ui::Ui* ui = engine.TryGet<ui::Ui>()) {
        if (const std::optional<engine::Rect> rect = ui->RectOf(name)) {
            return {true, rect->Center(), {}};
        }
        // A widget found only in the wider scope ends the search, so a hidden widget is never
        // passed over for a scene object of the same name.
        if (ui->RectOf(name, ui::Scope::Any))
            return Miss(fmt::format("\"{}\" is hidden", name));
    }
    const engine::GameObject* object = FindNamed(engine, name);
    if (!object)
        return Miss(fmt::format("there is no object \"{}\"", name));
    // FindNamed prefers active objects, so getting an inactive one means no match is active.
    if (!object->activeInHierarchy())
        return Miss(fmt::format("\"{}\" is inactive", name));
    return Project(engine, *object, screenSize);
}

}  // namespace frontend::headless
