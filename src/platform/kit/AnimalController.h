// Moves and animates the player's horse from the HUD, as every walker does (Walker.h): the
// joystick walks it in the current camera's ground axes, the run button held makes it run, the
// shared sprint event switches a sprint on and off, the jump button lifts it. Its animator
// hears whether it walks and whether it runs.
#pragma once

#include <string_view>

#include "AnimalAnim.h"
#include "Walker.h"
#include "animation/Animator.h"
#include "engine/Handle.h"

namespace kit {

class AnimalController final : public Walker {
public:
    static constexpr std::string_view kJumpLine = "Animal: jump";

    // Metres walked on the ground since the scene started.
    float distanceWalked() const { return walked_; }
    bool sprinting() const { return sprintSwitchedOn(); }
    // The ground speed the stick asks for now: walk, run or sprint.
    float CurrentSpeed() const;

    void Awake() override;
    void Update() override;

private:
    void Animate(float groundStep, float dt);

    engine::Handle<animation::Animator> animator_;
    float walked_ = 0;
};

}  // namespace kit
