/*
 * Each frame turns the stick into a ground direction, moves the character controller and measures
 * how far the horse really got. That measured step, not the wish, feeds both the distance and the
 * gait, so a horse pushing against a wall stands and counts nothing.
 */
#include "HorseMover.h"

#include <fmt/format.h>

#include <cmath>

#include "HorseAnimator.h"
#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "graphics/GroundAxes.h"
#include "input/Input.h"

namespace content {

namespace {

using engine::Vec3;

// Slower than this on the ground, the horse stands (a wall holds it, or the stick rests).
constexpr float kWalkingSpeed = 0.5f;

}  // namespace

std::string HorseMover::DistanceLine(float metres) {
    return fmt::format("Walked {} m", std::lround(metres));
}

void HorseMover::Awake() {
    controller_ = gameObject().GetComponent<physics::CharacterController>();
    animator_ = gameObject().GetComponent<animation::Animator>();
}

void HorseMover::Start() {
    ShowDistance();
}

Vec3 HorseMover::WantedDirection() const {
    const auto& input = engine().Get<input::Input>();
    const Vec3 wanted = graphics::GroundAxes::OfCamera(graphics::Camera::Current(engine()))
                            .Direction({input.GetAxis("Horizontal"), input.GetAxis("Vertical")});
    // A diagonal of (1, 1) is 1.41 long and is cut to 1; a half-pushed stick keeps its length and
    // gives half speed.
    return wanted.SqrLength() > 1 ? wanted.Normalized() : wanted;
}

void HorseMover::Update() {
    physics::CharacterController* controller = controller_.get();
    if (!controller)
        return;
    const Vec3 direction = WantedDirection();
    const Vec3 before = transform().position();
    // Every frame, also at rest, so that gravity keeps the horse on the ground.
    controller->SimpleMove(direction * speed);
    const float step = engine::GroundDistance(transform().position(), before);
    walked_ += step;

    TurnTowards(direction);
    // A held world (no time passing) keeps the gait it had.
    const float dt = time().deltaTime();
    // A step of 0.1 m in 0.02 s is 5 m/s and walks. The check on `dt` also prevents a division by
    // zero.
    if (animation::Animator* animator = animator_.get(); animator && dt > 0)
        animator->SetBool(HorseAnim::kWalking, step / dt > kWalkingSpeed);
    ShowDistance();
}

void HorseMover::TurnTowards(Vec3 direction) {
    // Without a direction there is nothing to face, so the horse keeps its heading.
    if (direction.SqrLength() < 1e-4f)
        return;
    const engine::Quat now = transform().rotation();
    const engine::Quat wanted = engine::Quat::LookRotation(direction);
    const float angle = engine::Angle(now, wanted);
    const float maxTurn = turnSpeed * time().deltaTime();
    // At 0.02 s a frame may turn 14.4 degrees, so a 90 degree turn covers 0.16 of the way first.
    transform().SetRotation(angle <= maxTurn ? wanted
                                             : engine::Slerp(now, wanted, maxTurn / angle));
}

void HorseMover::ShowDistance() {
    const long metres = std::lround(walked_);
    ui::Text* text = distanceText.get();
    // The initial -1 makes Start write "Walked 0 m"; later the text changes only with the rounded
    // metre.
    if (!text || metres == shownMetres_)
        return;
    shownMetres_ = metres;
    text->text = DistanceLine(walked_);
}

}  // namespace content
