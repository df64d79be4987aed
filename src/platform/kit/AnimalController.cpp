#include "AnimalController.h"

#include "engine/Engine.h"

namespace kit {

namespace {

// Slower than this on the ground, the horse stands (a wall holds it, or the stick rests).
constexpr float kMovingSpeed = 0.5f;

}  // namespace

void AnimalController::Awake() {
    Walker::Awake();
    animator_ = gameObject().GetComponent<animation::Animator>();
}

float AnimalController::CurrentSpeed() const {
    return SpeedFor(sprinting(), RunHeld());
}

void AnimalController::Update() {
    const float dt = time().deltaTime();
    // A held world (no time passing) holds the horse too, and keeps its gait.
    if (!characterController() || dt <= 0)
        return;
    const MoveInput input = ReadControls();
    const engine::Vec3 before = transform().position();
    if (Stride(input, SpeedFor(sprinting(), input.run), dt))
        log().Info(std::string(kJumpLine));
    Animate(engine::GroundDistance(transform().position(), before), dt);
}

void AnimalController::Animate(float groundStep, float dt) {
    animation::Animator* animator = animator_.get();
    if (!animator)
        return;
    const float speed = groundStep / dt;
    animator->SetBool(AnimalAnim::kWalking, speed > kMovingSpeed);
    // The margin keeps a full walk at 6 from reading as a run, which starts above 6.5.
    animator->SetBool(AnimalAnim::kRunning, speed > walkSpeed + kMovingSpeed);
}

}  // namespace kit
