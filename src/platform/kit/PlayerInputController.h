// Moves the free-mode character from the HUD with the controls of the career levels, as every
// walker does (Walker.h): the joystick (held by the keys and the game controller too) walks it
// in the current camera's ground axes, the run button held makes it run, the shared sprint
// event switches a sprint on and off, the jump button lifts it.
//
// The sprint spends stamina; stamina comes back while not sprinting. A sprint that runs out
// falls back to the run or the walk and stays off until stamina is back to `sprintThreshold`.
// While `useCanvas` is on, `staminaBorder` is shown and `staminaBar`'s fill is the stamina's
// share of `maxStamina`.
//
// It stands still (gravity still pulls it down) while its status component's `freeze` is set
// or while `frozen` answers true: the scene wires that hook to the story's freeze flags.
//
// Every frame it writes the stick's axes to the animator floats `moveHorizontalState` and
// `moveVerticalState` (0 while standing still by a freeze) and whether it is in the air to the
// animator bool `jumpState`.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Walker.h"
#include "animation/Animator.h"
#include "engine/Handle.h"
#include "ui/Image.h"

namespace kit {

class Status;

class PlayerInputController final : public Walker {
public:
    static constexpr std::string_view kJumpLine = "Player: jump";
    static constexpr std::string_view kOutOfStaminaLine = "Player: out of stamina";

    float stamina = 100;
    float maxStamina = 100;
    float staminaDrain = 20;   // spent per second of sprinting
    float staminaRegain = 10;  // regained per second of not sprinting
    // After running out, the sprint waits until stamina is back to this.
    float sprintThreshold = 25;

    // The canvas hooks, handed over by the player's canvas.
    engine::Handle<engine::GameObject> staminaBorder;
    engine::Handle<ui::Image> staminaBar;
    bool useCanvas = false;

    // True while the world's story holds the player; unset reads false.
    std::function<bool()> frozen;

    // The animator to drive; its object's, then the status component's `mainModel`'s when
    // unset.
    engine::Handle<animation::Animator> animator;
    std::string moveHorizontalState = "horizontal";
    std::string moveVerticalState = "vertical";
    std::string jumpState = "jump";

    // The sprint is switched on, stamina allows it and the character is going.
    bool sprinting() const { return sprinting_; }
    // Out of stamina and not yet back to `sprintThreshold`.
    bool exhausted() const { return exhausted_; }
    // Held by its status component or by the story.
    bool held() const;

    void Awake() override;
    void Update() override;

private:
    void SpendStamina(bool going, float dt);
    void ShowStamina();
    void Animate(engine::Vec2 stick);

    engine::Handle<Status> status_;
    bool sprinting_ = false;
    bool exhausted_ = false;
};

}  // namespace kit
