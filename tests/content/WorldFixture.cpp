#include "WorldFixture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/Bootstrap.h"
#include "engine/Statics.h"
#include "game/Scenes.h"
#include "graphics/Camera.h"
#include "graphics/GroundAxes.h"
#include "input/Input.h"
#include "input/VirtualJoystick.h"

namespace content::testing {

using engine::Vec3;

WorldFixture::WorldFixture() {
    engine::ResetAllStatics();
    content::Bootstrap(engine_);
    engine_.StartIn(game::Scenes::kMainScene);
}

void WorldFixture::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_.Frame(kFrame);
}

void WorldFixture::RunFor(float seconds) {
    // Rounded, not truncated: 0.5 s is 30 frames even if the float quotient lands just below 30.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool WorldFixture::RunUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        if (done())
            return true;
        engine_.Frame(kFrame);
    }
    // One more check after the last frame, so a condition that this frame fulfils still counts.
    return done();
}

void WorldFixture::HoldStick(float x, float y, float seconds) {
    input::VirtualJoystick* stick = engine_.Get<input::Input>().Joystick();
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
    const engine::Handle<input::VirtualJoystick> stick(engine_.Get<input::Input>().Joystick());
    const bool stopped = RunUntil(
        [&] {
            // The handles are tested before stop() and before any use, since a frame may have
            // removed the horse or the stick.
            if (!horse || !stick || stop())
                return true;
            const Vec3 from = horse->transform().position();
            const engine::Vec2 axes =
                graphics::GroundAxes::OfCamera(graphics::Camera::Current(engine_))
                    .Stick(target - from);
            stick->Hold(axes.x, axes.y);
            return false;
        },
        seconds);
    if (stick)
        stick->Release();
    // RunUntil also reports true when the horse or stick vanished, so success is established again
    // here.
    return stopped && horse && stick && stop();
}

engine::GameObject& WorldFixture::Get(std::string_view name) {
    engine::GameObject* object = engine_.Find(name);
    if (!object) {
        ADD_FAILURE() << "no active object " << name;
        // A reference must be returned, so a missing object can only leave by throwing.
        throw std::runtime_error("missing object");
    }
    return *object;
}

int WorldFixture::LogCount(std::string_view text) const {
    return engine_.log().Count(text);
}

}  // namespace content::testing
