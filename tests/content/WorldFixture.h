// The real game (content::Bootstrap) started in MainScene, run frame by frame at 60 fps, with
// the HUD joystick in the test's hand.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace content::testing {

class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    WorldFixture();

    void RunFrames(int frames);
    void RunFor(float seconds);
    // Runs frames until `done` holds (checked before each); false after `seconds` without it.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    // Holds the joystick at (x, y) for that long, then lets go.
    void HoldStick(float x, float y, float seconds);
    // Steers the stick towards `target` each frame, in the camera's ground axes, until the
    // horse is within `distance` on the ground; false when `seconds` ran out first.
    bool WalkHorseTo(engine::Vec3 target, float distance, float seconds);
    // The same walk, until `stop` holds.
    bool WalkHorseUntil(engine::Vec3 target, const std::function<bool()>& stop, float seconds);

    // The active object of that name; the test stops when there is none.
    engine::GameObject& Get(std::string_view name);
    // Lines of the log that contain `text`.
    int LogCount(std::string_view text) const;

    engine::Engine engine_;
};

}  // namespace content::testing
