// Moves and animates the player's horse from the HUD: the joystick walks it in the current
// camera's ground axes (stick up: away from the camera) and turns it to face where it goes;
// the run button held makes it run; the shared sprint event switches a sprint on and off; the
// jump button lifts it off the ground. Gravity pulls it down through its character controller,
// which the ground and the rocks stop.
#pragma once

#include <string>
#include <string_view>

#include "AnimalAnim.h"
#include "BoolEvent.h"
#include "GroundMotion.h"
#include "animation/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/CharacterController.h"

namespace kit {

class AnimalController final : public engine::Component {
public:
    static constexpr std::string_view kJumpLine = "Animal: jump";

    float walkSpeed = 6;     // metres per second at full stick
    float runSpeed = 10;     // while the run button is held
    float sprintSpeed = 14;  // while the sprint is on
    float turnSpeed = 720;   // degrees per second
    float jumpSpeed = 7;     // upward metres per second at take-off
    float gravity = 20;      // metres per second squared
    // The named input buttons of the HUD's run and jump buttons.
    std::string runButton = "Run";
    std::string jumpButton = "Jump";
    // The package's shared sprint switch; optional.
    BoolEventRef sprintEvent;

    // Metres walked on the ground since the scene started.
    float distanceWalked() const { return walked_; }
    bool sprinting() const { return sprinting_; }
    bool grounded() const;
    // The ground speed the stick asks for now: walk, run or sprint.
    float CurrentSpeed() const;

    void Awake() override;
    void Update() override;

private:
    float SpeedFor(bool runHeld) const;
    void Animate(float groundStep, float dt);

    engine::Handle<physics::CharacterController> controller_;
    engine::Handle<animation::Animator> animator_;
    GroundMotion motion_;
    float walked_ = 0;
    bool sprinting_ = false;
};

}  // namespace kit
