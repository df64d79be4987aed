#include "AnimalController.h"

#include "MoveInput.h"
#include "engine/Engine.h"

namespace kit {

namespace {

using engine::Vec3;

// Slower than this on the ground, the horse stands (a wall holds it, or the stick rests).
constexpr float kMovingSpeed = 0.5f;

}  // namespace

void AnimalController::Awake() {
    controller_ = gameObject().GetComponent<physics::CharacterController>();
    animator_ = gameObject().GetComponent<animation::Animator>();
    if (sprintEvent)
        sprintEvent->AddListener(*this, [this](bool on) { sprinting_ = on; });
}

bool AnimalController::grounded() const {
    const physics::CharacterController* controller = controller_.get();
    return controller && controller->isGrounded();
}

float AnimalController::CurrentSpeed() const {
    return SpeedFor(MoveInput::Read(engine(), runButton, jumpButton).run);
}

float AnimalController::SpeedFor(bool runHeld) const {
    if (sprinting_)
        return sprintSpeed;
    return runHeld ? runSpeed : walkSpeed;
}

void AnimalController::Update() {
    physics::CharacterController* controller = controller_.get();
    const float dt = time().deltaTime();
    // A held world (no time passing) holds the horse too, and keeps its gait.
    if (!controller || dt <= 0)
        return;
    const MoveInput input = MoveInput::Read(engine(), runButton, jumpButton);
    const Vec3 before = transform().position();
    const bool tookOff =
        motion_.Move(*controller, {.ground = input.direction * (SpeedFor(input.run) * dt),
                                   .jump = input.jump,
                                   .jumpSpeed = jumpSpeed,
                                   .gravity = gravity,
                                   .dt = dt});
    if (tookOff)
        log().Info(std::string(kJumpLine));
    const float step = engine::GroundDistance(transform().position(), before);
    walked_ += step;
    GroundMotion::TurnTowards(transform(), input.direction, turnSpeed * dt);
    Animate(step, dt);
}

void AnimalController::Animate(float groundStep, float dt) {
    animation::Animator* animator = animator_.get();
    if (!animator)
        return;
    const float speed = groundStep / dt;
    animator->SetBool(AnimalAnim::kWalking, speed > kMovingSpeed);
    animator->SetBool(AnimalAnim::kRunning, speed > walkSpeed + kMovingSpeed);
}

}  // namespace kit
