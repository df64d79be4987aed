// How a character goes over the ground through its character controller: a small push down
// keeps it touching the ground, a jump takes off from it, gravity pulls it down in the air, and
// a jump that meets a ceiling comes straight back down. It turns to face where it goes. The
// career horse and the free-mode character move alike through it.
#pragma once

#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace physics {
class CharacterController;
}

namespace kit {

class GroundMotion {
public:
    struct Step {
        engine::Vec3 ground;  // this frame's move along the ground, in metres
        bool jump = false;    // take off, when on the ground
        float jumpSpeed = 0;  // upward metres per second at take-off
        float gravity = 0;    // metres per second squared
        float dt = 0;         // this frame's seconds
    };

    // Moves the controller by the step and its fall; true when it took off.
    bool Move(physics::CharacterController& controller, const Step& step);
    // Upward metres per second (negative falling).
    float fallSpeed() const { return fallSpeed_; }

    // Turns towards `direction` on the ground by at most `maxDegrees`; no direction, no turn.
    static void TurnTowards(engine::Transform& transform, engine::Vec3 direction, float maxDegrees);

private:
    float fallSpeed_ = 0;
};

}  // namespace kit
