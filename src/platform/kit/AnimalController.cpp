/*
 * Turns the stick, the buttons and the sprint flag into one CharacterController move per Update,
 * then works out facing and gait. Awake caches both handles and subscribes to the sprint event;
 * without a controller Update does nothing, without an animator only the gait is skipped. The
 * vertical speed carries over between frames in fallSpeed_, while the gait comes from the ground
 * really covered and so is judged after the move.
 */
#include "AnimalController.h"

#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "graphics/GroundAxes.h"
#include "input/Input.h"

namespace kit {

namespace {

using engine::Vec3;

// Slower than this on the ground, the horse stands (a wall holds it, or the stick rests).
constexpr float kMovingSpeed = 0.5f;
// Standing on the ground, a small downward speed keeps the controller touching it.
constexpr float kGroundHold = 1.0f;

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
    if (sprinting_)
        return sprintSpeed;
    return engine().Get<input::Input>().GetButton(runButton) ? runSpeed : walkSpeed;
}

Vec3 AnimalController::WantedDirection() const {
    const auto& input = engine().Get<input::Input>();
    const Vec3 wanted = graphics::GroundAxes::OfCamera(graphics::Camera::Current(engine()))
                            .Direction({input.GetAxis("Horizontal"), input.GetAxis("Vertical")});
    // Two full axes could give a vector 1.41 long; cutting it to one keeps diagonals no faster.
    // Shorter ones keep their length, so half a push at walkSpeed 6 asks for 3 metres per second.
    return wanted.SqrLength() > 1 ? wanted.Normalized() : wanted;
}

void AnimalController::Update() {
    physics::CharacterController* controller = controller_.get();
    const float dt = time().deltaTime();
    // A held world (no time passing) holds the horse too, and keeps its gait.
    if (!controller || dt <= 0)
        return;
    const Vec3 direction = WantedDirection();
    if (controller->isGrounded()) {
        fallSpeed_ = -kGroundHold;
        if (engine().Get<input::Input>().GetButtonDown(jumpButton)) {
            fallSpeed_ = jumpSpeed;
            log().Info(std::string(kJumpLine));
        }
    } else {
        // With the default 7 and 20, a jump peaks after about 0.35 seconds, some 1.2 metres up.
        fallSpeed_ -= gravity * dt;
    }
    const Vec3 before = transform().position();
    controller->Move(direction * (CurrentSpeed() * dt) + Vec3::Up() * (fallSpeed_ * dt));
    // A jump that meets a ceiling comes straight back down.
    if (fallSpeed_ > 0 &&
        physics::HasFlag(controller->collisionFlags(), physics::CollisionFlags::Above))
        fallSpeed_ = 0;
    const float step = engine::GroundDistance(transform().position(), before);
    walked_ += step;
    TurnTowards(direction);
    Animate(step, dt);
}

void AnimalController::TurnTowards(Vec3 direction) {
    if (direction.SqrLength() < 1e-4f)
        return;
    const engine::Quat now = transform().rotation();
    const engine::Quat wanted = engine::Quat::LookRotation(direction);
    const float angle = engine::Angle(now, wanted);
    const float maxTurn = turnSpeed * time().deltaTime();
    // At 720 degrees per second a 0.02 second frame allows 14.4, so a 90 degree turn goes 0.16 of
    // the way; an angle of zero takes the first branch and is never divided by.
    transform().SetRotation(angle <= maxTurn ? wanted
                                             : engine::Slerp(now, wanted, maxTurn / angle));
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
