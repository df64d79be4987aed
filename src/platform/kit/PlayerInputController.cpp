#include "PlayerInputController.h"

#include <algorithm>

#include "Status.h"
#include "engine/Engine.h"

namespace kit {

namespace {

// A stick pushed less than this far is at rest: no sprint is spent on it.
constexpr float kGoingStick = 0.1f;

}  // namespace

void PlayerInputController::Awake() {
    Walker::Awake();
    if (!characterController())
        log().Error("PlayerInputController on '" + gameObject().name() +
                    "': no character controller; it cannot move");
    status_ = gameObject().GetComponent<Status>();
    if (!animator)
        animator = gameObject().GetComponent<animation::Animator>();
    if (!animator && status_ && status_->mainModel)
        animator = status_->mainModel->GetComponent<animation::Animator>();
}

bool PlayerInputController::held() const {
    const Status* status = status_.get();
    return (status && status->freeze) || (frozen && frozen());
}

void PlayerInputController::Update() {
    const float dt = time().deltaTime();
    // A held world (no time passing) holds the character and its stamina too.
    if (dt <= 0)
        return;
    MoveInput input = ReadControls();
    if (held())
        input = {};
    const bool going = input.direction.Length() >= kGoingStick;
    SpendStamina(going, dt);
    ShowStamina();
    if (Stride(input, SpeedFor(sprinting_, input.run), dt))
        log().Info(std::string(kJumpLine));
    Animate(input.stick);
}

void PlayerInputController::SpendStamina(bool going, float dt) {
    // No sprint at zero stamina, however it got there, until the threshold is back.
    if (stamina <= 0)
        exhausted_ = true;
    else if (exhausted_ && stamina >= sprintThreshold)
        exhausted_ = false;
    sprinting_ = sprintSwitchedOn() && going && !exhausted_;
    if (sprinting_) {
        stamina = std::max(0.0f, stamina - staminaDrain * dt);
        if (stamina <= 0) {
            exhausted_ = true;
            log().Info(std::string(kOutOfStaminaLine));
        }
    } else {
        stamina = std::min(maxStamina, stamina + staminaRegain * dt);
    }
}

void PlayerInputController::ShowStamina() {
    if (!useCanvas)
        return;
    if (engine::GameObject* border = staminaBorder.get(); border && !border->activeSelf())
        border->SetActive(true);
    if (ui::Image* bar = staminaBar.get())
        bar->SetFillAmount(maxStamina > 0 ? stamina / maxStamina : 0);
}

void PlayerInputController::Animate(engine::Vec2 stick) {
    animation::Animator* driven = animator.get();
    if (!driven)
        return;
    driven->SetFloat(moveHorizontalState, stick.x);
    driven->SetFloat(moveVerticalState, stick.y);
    driven->SetBool(jumpState, !grounded());
}

}  // namespace kit
