#include "WorldFixture.h"

#include "content/Bootstrap.h"
#include "game/PrefKeys.h"
#include "game/Scenes.h"
#include "graphics/Camera.h"
#include "graphics/GroundAxes.h"
#include "input/Input.h"
#include "input/VirtualJoystick.h"
#include "tutorial/TutorialScript.h"

using engine::Vec3;

WorldFixture::WorldFixture() {
    // A player back in free mode: the guided tutorial of a first visit, which holds the game
    // under its box two seconds in, is its own test's business.
    e.prefs().SetString(game::Keys::tutorialAccess, tutorial::TutorialScript::kDone);
    content::Bootstrap(e);
    e.StartIn(game::Scenes::kMainScene);
}

void WorldFixture::HoldStick(float x, float y, float seconds) {
    input::VirtualJoystick* stick = e.Get<input::Input>().Joystick();
    ASSERT_NE(stick, nullptr);
    stick->Hold(x, y);
    RunFor(seconds);
    stick->Release();
}

bool WorldFixture::WalkHorseTo(Vec3 target, float distance, float seconds) {
    const engine::Handle<engine::GameObject> horse(&Get("Horse"));
    return WalkHorseUntil(
        target,
        [&] {
            return !horse ||
                   engine::GroundDistance(horse->transform().position(), target) <= distance;
        },
        seconds);
}

bool WorldFixture::WalkHorseUntil(Vec3 target, const std::function<bool()>& stop, float seconds) {
    const engine::Handle<engine::GameObject> horse(&Get("Horse"));
    const engine::Handle<input::VirtualJoystick> stick(e.Get<input::Input>().Joystick());
    // Steers before every frame, the first one included.
    const auto steered = [&] {
        if (!horse || !stick || stop())
            return true;
        const Vec3 from = horse->transform().position();
        const engine::Vec2 axes =
            graphics::GroundAxes::OfCamera(graphics::Camera::Current(e)).Stick(target - from);
        stick->Hold(axes.x, axes.y);
        return false;
    };
    // A thumb taking a new course lifts first: the walker takes the view's axes anew, as it
    // does for every fresh push of the stick.
    if (stick) {
        stick->Release();
        RunFrames(1);
    }
    const bool stopped = steered() || RunUntil(steered, seconds);
    if (stick)
        stick->Release();
    return stopped && horse && stick && stop();
}
