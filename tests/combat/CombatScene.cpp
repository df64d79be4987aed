#include "CombatScene.h"

#include "ui/Image.h"
#include "ui/Text.h"

namespace combat::testing {

void CombatScene::Enter(int level) {
    LevelFixture::Enter(kCareer, level, [](engine::Engine& engine) { StartClock(engine, 100); });
}

Status& CombatScene::Character(std::string tag, int health,
                               const std::function<void(Status&)>& configure) {
    engine::GameObject& object = e.CreateObject(tag + "Character");
    object.SetTag(std::move(tag));
    Status& status = object.AddComponentWith<Status>([&](Status& s) {
        s.maxHealth = health;
        s.health = health;
        if (configure)
            configure(s);
    });
    RunFrames(1);
    return status;
}

ui::Image& CombatScene::healthBar() const {
    return *outcome().healthImage;
}

ui::Text& CombatScene::counter() const {
    return *outcome().destroyobjcount;
}

std::size_t CombatScene::Sequences() const {
    return outcome().RunningCoroutines();
}

bool CombatScene::SuccessCameraOn() const {
    return outcome().successcam->activeSelf();
}

}  // namespace combat::testing
