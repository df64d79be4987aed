/*
 * Builds the level that combat tests run in and gives them short reads of its state. Enter comes
 * first: it saves the level choice, makes the level objects, the HUD, the outcome manager and the
 * clock, then runs a frame. Character adds tagged fighters to the same engine, and RunFor steps
 * it. The manager and the clock are reached through static instances, so construction and
 * destruction both clear the statics.
 */
#include "CombatScene.h"

#include <cmath>

#include "engine/Statics.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "flow/levels.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace combat::testing {

CombatScene::CombatScene() {
    engine::ResetAllStatics();
}

CombatScene::~CombatScene() {
    engine::ResetAllStatics();
}

void CombatScene::Enter(int level) {
    // Saved before the scene objects are made, so that a component reading them as it starts finds
    // this level.
    e.prefs().SetInt("m", 1);
    e.prefs().SetInt("T", 1);
    e.prefs().SetInt("Quest", level);
    engine::GameObject& career = e.CreateObject("carermode");
    engine::GameObject& container = e.CreateObject("CareerLevels", &career.transform());
    for (int i = 0; i < 14; ++i)
        e.CreateObject("Level" + std::to_string(i), &container.transform()).SetActive(false);
    career.AddComponent<flow::levels>().LevlsObj = container;

    engine::GameObject& successcam = e.CreateObject("successcam");
    successcam.SetActive(false);
    engine::GameObject& hud = e.CreateObject("hud");
    auto& bar = e.CreateObject("healthImage", &hud.transform()).AddComponent<ui::Image>("health");
    auto& text = e.CreateObject("destroyobjcount", &hud.transform()).AddComponent<ui::Text>();
    e.CreateObject("QuestManager").AddComponentWith<flow::QuestManager>([&](flow::QuestManager& q) {
        q.successcam = successcam;
        q.healthImage = bar;
        q.destroyobjcount = text;
    });
    e.CreateObject("LevelClock").AddComponentWith<flow::Timer>([](flow::Timer& t) {
        t.timeRemaining = 100;
        t.timerIsRunning = true;
    });
    e.Frame(kFrame);
}

// configure runs last in the setup callback, so a test can override the values given here, for
// example to start at 30 of 100.
Status& CombatScene::Character(std::string tag, int health,
                               const std::function<void(Status&)>& configure) {
    engine::GameObject& object = e.CreateObject(tag + "Character");
    // Moves the string away, so the name above has to be built from it first.
    object.SetTag(std::move(tag));
    Status& status = object.AddComponentWith<Status>([&](Status& s) {
        s.maxHealth = health;
        s.health = health;
        if (configure)
            configure(s);
    });
    e.Frame(kFrame);
    return status;
}

void CombatScene::RunFor(float seconds) {
    // Rounds instead of truncating, so a quotient of 59.999 still gives 60 frames, not 59.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i)
        e.Frame(kFrame);
}

int CombatScene::LogCount(std::string_view text) const {
    return e.log().Count(text);
}

// Needs Enter to have run, as it dereferences the registered manager without a check.
flow::QuestManager& CombatScene::outcome() const {
    return *flow::QuestManager::instance->get();
}

flow::Timer& CombatScene::clock() const {
    return *flow::Timer::Insatnce->get();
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
