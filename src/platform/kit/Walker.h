// What the career horse and the free-mode character share: a character walking on the HUD's
// controls through its character controller. The stick walks it in the current camera's ground
// axes and it turns to face where it goes; the run button held makes it run, the shared sprint
// event switches a sprint on and off, the jump button lifts it off the ground. A small push
// down keeps it touching the ground, gravity pulls it down in the air, and a jump that meets a
// ceiling comes straight back down. Each controller decides when it may sprint and what it
// shows.
#pragma once

#include <string>

#include "BoolEvent.h"
#include "MoveInput.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/CharacterController.h"

namespace kit {

class Walker : public engine::Component {
public:
    float walkSpeed = 6;     // metres per second at full stick
    float runSpeed = 10;     // while the run button is held
    float sprintSpeed = 14;  // while sprinting
    float turnSpeed = 720;   // degrees per second
    float jumpSpeed = 7;     // upward metres per second at take-off
    float gravity = 20;      // metres per second squared
    // The named input buttons of the HUD's run and jump buttons.
    std::string runButton = "Run";
    std::string jumpButton = "Jump";
    // The package's shared sprint switch; optional.
    BoolEventRef sprintEvent;

    bool grounded() const;

protected:
    Walker() = default;  // only as a controller's part
    void Awake() override;

    // As the sprint event last said.
    bool sprintSwitchedOn() const { return sprintOn_; }
    MoveInput ReadControls() const { return MoveInput::Read(engine(), runButton, jumpButton); }
    float SpeedFor(bool sprint, bool runHeld) const;
    // Goes by `input`'s direction at `speed` for `dt` seconds, with the jump and gravity, and
    // turns that way; true when it took off. Without a character controller nothing moves.
    bool Stride(const MoveInput& input, float speed, float dt);
    physics::CharacterController* characterController() const { return controller_.get(); }

private:
    void TurnTowards(engine::Vec3 direction, float dt);

    engine::Handle<physics::CharacterController> controller_;
    float fallSpeed_ = 0;  // upward positive
    bool sprintOn_ = false;
};

}  // namespace kit
