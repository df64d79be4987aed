/*
 * Moves the opponent along `path` by distance per frame, in the ground plane only.
 * `MakeController` builds the two-state animation driven by the same "run" flag that `Update`
 * reads, so pose and movement start together. `next_` only grows: clearing the flag pauses the
 * run, and setting it again resumes towards the same point.
 */
#include "career/OpponentRunner.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"

namespace career {

std::shared_ptr<const animation::AnimatorController> OpponentRunner::MakeController() {
    using animation::ConditionMode;
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState(std::string(kIdle), 2.0f)
        .AddState(std::string(kGallop), 0.6f)
        .AddParameter(std::string(kRun), animation::ParameterType::Bool)
        .SetDefaultState(std::string(kIdle));
    controller->AddTransition(
        {std::string(kIdle), std::string(kGallop), {{std::string(kRun), ConditionMode::If}}});
    controller->AddTransition(
        {std::string(kGallop), std::string(kIdle), {{std::string(kRun), ConditionMode::IfNot}}});
    return controller;
}

void OpponentRunner::Start() {
    animator_ = gameObject().GetComponent<animation::Animator>();
}

void OpponentRunner::Update() {
    const animation::Animator* animator = animator_.get();
    if (!animator || !animator->GetBool(kRun) || next_ >= path.size())
        return;
    engine::Transform& t = transform();
    // Distance to cover in this frame: at 4.5 m/s and a frame of 0.1 s, 0.45 m. With a point 0.2 m
    // away, the runner reaches it and spends the other 0.25 m towards the next.
    float step = speed * time().deltaTime();
    // A fast frame may pass a point: the rest of the step goes on towards the next one.
    while (step > 0 && next_ < path.size()) {
        const engine::Vec3 from = t.position();
        // The point's height is ignored: keeping the runner's own y makes `way` horizontal, so it
        // neither climbs nor tilts.
        const engine::Vec3 to{path[next_].x, from.y, path[next_].z};
        const engine::Vec3 way = to - from;
        const float left = std::sqrt(way.x * way.x + way.z * way.z);
        // Standing on the point gives no direction to face, and the division would be by nearly
        // zero; the old rotation stays.
        if (left > 1e-4f)
            t.SetRotation(engine::Quat::LookRotation(way / left));
        if (left <= step) {
            t.SetPosition(to);
            step -= left;
            ++next_;
        } else {
            // Here `left` is greater than `step`, which is positive, so the division is sound.
            t.SetPosition(from + way * (step / left));
            step = 0;
        }
    }
}

}  // namespace career
