#include "GaitRig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Animation.h"
#include "Animator.h"
#include "engine/Engine.h"

namespace animation {

namespace {

// Below this pace (metres a second at the figure's size) it stands.
constexpr float kStill = 0.3f;
// Climbing or falling faster than this, metres a second, is off the ground.
constexpr float kAirborne = 1.2f;
// Degrees the head dips in a bite.
constexpr float kBite = 45;

const engine::Vec3 kRight{1, 0, 0};
const engine::Vec3 kUp{0, 1, 0};

void Turn(const GaitRig::Bone& bone, engine::Quat rotation) {
    if (engine::GameObject* b = bone.get())
        b->transform().SetLocalRotation(rotation);
}

engine::Quat Pitch(float degrees) {
    // A positive turn about x tips a bone's far end down and back; the poses count forward.
    return engine::Quat::AngleAxis(-degrees, kRight);
}

float Approach(float from, float to, float rate, float dt) {
    return from + (to - from) * std::min(1.0f, rate * dt);
}

}  // namespace

void GaitRig::Start() {
    if (engine::GameObject* b = body.get())
        bodyRest_ = b->transform().localPosition();
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (engine::GameObject* t = tail[i].get())
            tailRest_[i] = t->transform().localPosition();
    }
}

void GaitRig::LateUpdate() {
    const float dt = engine().time().deltaTime();
    // The motion of whatever carries the figure: its parent (the horse), or the figure itself.
    const engine::Transform* parent = transform().parent();
    const engine::Vec3 at = (parent ? *parent : transform()).position();
    if (seen_ && dt > 0) {
        const engine::Vec3 step = at - lastPosition_;
        const float flat = std::sqrt(step.x * step.x + step.z * step.z) / dt;
        speed_ = Approach(speed_, flat / std::max(size, 0.1f), 6, dt);
        climb_ = Approach(climb_, step.y / dt, 10, dt);
    }
    lastPosition_ = at;
    seen_ = true;
    if (seen && !seen())
        return;

    mix_ = OnlyUsed(GaitMix(speed_, walkSpeed, runSpeed, sprintSpeed), gaits);
    phase_ += Strides(mix_, speed_, walkSpeed) * dt;
    phase_ -= std::floor(phase_);
    moving_ = Approach(moving_, speed_ > kStill ? 1.0f : 0.0f, 5, dt);
    air_ = Approach(air_, std::abs(climb_) > kAirborne ? 1.0f : 0.0f, 8, dt);
    BodyPose pose = Blend(PoseAt(mix_, phase_, moving_), TuckedPose(), air_);

    // What the animator acts out over the gait.
    const Animator* animator = parent ? parent->gameObject().GetComponent<Animator>() : nullptr;
    if (animator && animator->enabled()) {
        const std::string& state = animator->currentState();
        const float t = std::clamp(animator->normalizedTime(), 0.0f, 1.0f);
        const float in = std::min(1.0f, t * 5) * std::min(1.0f, (1 - t) * 5);
        if (state == "H_Eat") {
            pose.stretch = 70 * in;
            pose.nod = 4 * std::sin(t * 40) * in;
        } else if (state == "H_Death01") {
            const float down = std::min(1.0f, t * 2);
            for (std::size_t leg = 0; leg < 4; ++leg)
                pose.legs[leg] = {leg < 2 ? -70 * down : 70 * down, 140 * down};
            pose.rise = -0.75f * down;
        } else if (state == "H_Attack_Front_Legs") {
            pose.pitch = 35 * in;
            pose.legs[kLeftFore] = {50 * in, 90 * in};
            pose.legs[kRightFore] = {40 * in, 100 * in};
            pose.legs[kLeftHind].swing = pose.legs[kRightHind].swing = 25 * in;
        }
    }
    // The tap-to-attack's bite, a clip on the figure itself: the head snaps down and up.
    if (const auto* clips = gameObject().GetComponent<Animation>()) {
        for (const char* bite : {"runBite", "bite"}) {
            const AnimationState* clip = clips->HasClip(bite) ? clips->State(bite) : nullptr;
            if (clip && clip->enabled && clips->IsPlaying(bite)) {
                const float t = std::clamp(clip->normalizedTime(), 0.0f, 1.0f);
                pose.nod += kBite * std::sin(t * 3.14159265f);
                break;
            }
        }
    }
    Apply(pose);
}

void GaitRig::Apply(const BodyPose& pose) {
    if (engine::GameObject* b = body.get()) {
        b->transform().SetLocalPosition(bodyRest_ + kUp * pose.rise);
        b->transform().SetLocalRotation(Pitch(pose.pitch * 0.5f));
    }
    Turn(chest, Pitch(pose.pitch * 0.5f));
    // The neck reaches forward and down, the head nods; the head stays nearer level than the
    // neck so that it looks ahead.
    Turn(neck[0], Pitch(-pose.stretch * 0.5f - pose.nod * 0.4f));
    Turn(neck[1], Pitch(-pose.stretch * 0.5f - pose.nod * 0.6f));
    Turn(head, Pitch(pose.stretch * 0.4f - pose.nod * 0.5f - pose.pitch));
    const float idle = 3 * std::sin(static_cast<float>(engine().time().time()) * 1.7f);
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const float sway = (pose.tail + idle) * static_cast<float>(i + 1) * 0.6f;
        // The tail lifts a little behind a fast horse.
        const float lift = 12 * moving_ * mix_[3] + 6 * moving_ * mix_[2];
        Turn(tail[i], engine::Quat::AngleAxis(sway, kUp) * Pitch(i == 0 ? lift : 0));
    }
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
        const bool fore = leg == kLeftFore || leg == kRightFore;
        const LegPose& p = pose.legs[leg];
        Turn(legs[leg][0], Pitch(p.swing));
        if (fore) {
            // Elbow forward a little, the knee folds back, the fetlock after it.
            Turn(legs[leg][1], Pitch(p.bend * 0.15f));
            Turn(legs[leg][2], Pitch(-p.bend));
            Turn(legs[leg][3], Pitch(-p.bend * 0.4f));
        } else {
            // The stifle folds back, the hock forward, the fetlock back.
            Turn(legs[leg][1], Pitch(-p.bend * 0.35f));
            Turn(legs[leg][2], Pitch(p.bend * 0.8f));
            Turn(legs[leg][3], Pitch(-p.bend * 0.5f));
        }
    }
}

}  // namespace animation
