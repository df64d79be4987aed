// What the career horse and the free-mode character share: a character walking on the HUD's
// controls through its character controller, the way a horse moves. The stick asks for a
// direction in the current camera's ground axes; the walker turns towards it and goes where it
// faces, so it turns in an arc, and the faster it goes the slower it turns (the arc widens with
// the speed). It speeds up to the speed the controls ask for at `acceleration` and slows at
// `braking`; asked to go well off where it faces, it slows while it turns. The run button held
// asks for a run, the shared sprint event switches a sprint on and off; the top speeds stay.
//
// The stick's axes are those of the view when the stick was pushed: while it is held on in
// much the same direction, a camera that swings round behind the horse does not bend its way.
//
// The character controller slides it along what it meets at an angle; only what it runs into
// nearly head-on stops it. The jump button lifts it off the ground in an arc (it keeps its
// speed in the air, turning much less), gravity pulls it down, a small push down keeps it
// touching the ground, and a jump that meets a ceiling comes straight back down. Each
// controller decides when it may sprint and what it shows.
#pragma once

#include <string>

#include "BoolEvent.h"
#include "MoveInput.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "graphics/GroundAxes.h"
#include "physics/CharacterController.h"

namespace kit {

class Walker : public engine::Component {
public:
    float walkSpeed = 6;      // metres per second at full stick
    float runSpeed = 10;      // while the run button is held
    float sprintSpeed = 14;   // while sprinting
    float acceleration = 20;  // metres per second squared, speeding up
    float braking = 30;       // metres per second squared, slowing down
    // Degrees per second of turning: `turnSpeed` standing, falling with the speed to
    // `gallopTurnSpeed` at `sprintSpeed` (and no lower beyond it).
    float turnSpeed = 360;
    float gallopTurnSpeed = 100;
    float airTurnShare = 0.25f;  // of the turn rate, while off the ground
    float jumpSpeed = 7;         // upward metres per second at take-off
    float gravity = 20;          // metres per second squared
    // The named input buttons of the HUD's run and jump buttons.
    std::string runButton = "Run";
    std::string jumpButton = "Jump";
    // The package's shared sprint switch; optional.
    BoolEventRef sprintEvent;

    bool grounded() const;
    // Metres walked on the ground since the scene started.
    float distanceWalked() const { return walked_; }
    // Metres per second it goes forward now (the animation's gait goes by it).
    float speed() const { return speed_; }
    // Degrees per second it may turn at `speed` on the ground.
    float TurnRateAt(float speed) const;

protected:
    Walker() = default;  // only as a controller's part
    void Awake() override;

    // As the sprint event last said.
    bool sprintSwitchedOn() const { return sprintOn_; }
    // The controls this frame, the stick read in the axes it was pushed in.
    MoveInput ReadControls();
    bool RunHeld() const;
    float SpeedFor(bool sprint, bool runHeld) const;
    // Goes towards `input`'s direction, up to `topSpeed`, for `dt` seconds, with the jump and
    // gravity; true when it took off. Without a character controller nothing moves.
    bool Stride(const MoveInput& input, float topSpeed, float dt);
    physics::CharacterController* characterController() const { return controller_.get(); }

private:
    // The speed to make for: the stick's share of `topSpeed`, less while facing away.
    float WantedSpeed(const MoveInput& input, float topSpeed) const;
    void TurnTowards(engine::Vec3 direction, float dt);

    engine::Handle<physics::CharacterController> controller_;
    float fallSpeed_ = 0;  // upward positive
    float walked_ = 0;
    float speed_ = 0;  // forward, on the ground
    bool sprintOn_ = false;
    // The view's axes when the stick was pushed, and the stick then.
    bool stickHeld_ = false;
    graphics::GroundAxes heldAxes_;
    engine::Vec2 heldStick_;
};

}  // namespace kit
