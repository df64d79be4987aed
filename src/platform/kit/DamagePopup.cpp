#include "DamagePopup.h"

#include "app/Application.h"
#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "ui/Ui.h"

namespace kit {

namespace {

constexpr float kLabelWidth = 120;
constexpr float kLabelHeight = 32;

}  // namespace

void DamagePopup::Start() {
    engine().Destroy(&gameObject(), duration);
}

void DamagePopup::Update() {
    transform().Translate({0, riseSpeed * time().deltaTime(), 0}, false);
}

void DamagePopup::OnGUI() {
    // A held world (a pause panel, a menu) shows its panel, not the numbers of the fight under it.
    if (time().timeScale() == 0)
        return;
    auto* widgets = engine().TryGet<ui::Ui>();
    const graphics::Camera* camera = graphics::Camera::Current(engine());
    if (!widgets || !camera)
        return;  // nothing to see it through
    const auto* application = engine().TryGet<app::Application>();
    const app::Resolution screen =
        application ? application->screen() : app::Application::kDefaultScreen;
    const engine::Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const engine::Vec3 at = camera->WorldToScreenPoint(transform().position(), size);
    if (at.z <= 0)
        return;  // behind the camera
    widgets->gui().Label(
        {at.x - kLabelWidth / 2, at.y - kLabelHeight / 2, kLabelWidth, kLabelHeight}, damage,
        {.fontSize = fontSize});
}

}  // namespace kit
