#include "successCamScript.h"

#include "engine/Engine.h"
#include "kit/CameraClearance.h"

namespace career {

void successCamScript::OnEnable() {
    if (ui::Canvas* minimap = myMinimap.get())
        minimap->SetEnabled(false);
    turned_ = 0;
    if (const animation::Animator* horse = myPlayer.get())
        Frame(horse->gameObject());
    else if (!warned_) {
        warned_ = true;
        log().Info(std::string(kNoHorseLine));
    }
}

void successCamScript::OnDisable() {
    if (ui::Canvas* minimap = myMinimap.get())
        minimap->SetEnabled(true);
}

void successCamScript::LateUpdate() {
    const animation::Animator* horse = myPlayer.get();
    if (!horse)
        return;
    turned_ += orbitSpeed * time().deltaTime();
    Frame(horse->gameObject());
}

void successCamScript::Frame(const engine::GameObject& horse) {
    const engine::Transform& body = horse.transform();
    const engine::Vec3 look = body.position() + engine::Vec3::Up() * lookHeight;
    // The horse's heading only: a rearing horse does not tip the view.
    const engine::Vec3 ahead = engine::OnGround(body.forward()).Normalized();
    const engine::Quat facing =
        engine::Quat::AngleAxis(turned_, engine::Vec3::Up()) *
        engine::Quat::LookRotation(ahead.SqrLength() > 0 ? ahead : engine::Vec3::Forward());
    const engine::Vec3 wanted = body.position() + facing * offset;
    transform().SetPosition(kit::CameraClearance{}.Clear(engine(), look, wanted, body));
    transform().LookAt(look);
}

}  // namespace career
