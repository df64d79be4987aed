// The real game (content::Bootstrap) started in MainScene, run by the scene runner at 60 frames
// a second, with the HUD joystick in the test's hand. For the tests of behaviours that only
// show what they do in the world the game builds.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "SceneRunner.h"
#include "engine/Math.h"

class WorldFixture : public SceneTest {
protected:
    WorldFixture();

    // Holds the joystick at (x, y) for that long, then lets go.
    void HoldStick(float x, float y, float seconds);
    // Steers the stick towards `target` each frame, in the camera's ground axes, until the
    // horse is within `distance` on the ground; false when `seconds` ran out first. The stick
    // rests for a frame first.
    bool WalkHorseTo(engine::Vec3 target, float distance, float seconds);
    // The same walk, until `stop` holds.
    bool WalkHorseUntil(engine::Vec3 target, const std::function<bool()>& stop, float seconds);
};
