// The chase camera behind the horse: it keeps its height and distance from its target, closing
// the gap smoothly, and looks at it. While the target goes on the ground it swings round
// behind the target's heading, most of the way within a second (`turnSharpness`), so the way
// ahead shows. Whatever turns the camera about the horse (the camera pad's orbit) turns that
// offset and holds it while in use and for `handBackDelay` after; then the chase takes over
// again. Standing still, the view stays where it was turned to. A target that jumps a long
// way in one frame (placed at a level's start) gets the view behind it at once.
//
// A jumping target does not lift the view: in the air the camera keeps the height of the
// ground it left (and follows a fall below it), so the jump's arc shows on screen. A cast from
// the target to the camera's place pulls the camera in front of any wall or hill in between,
// at once; it eases back out once the way is clear.
//
// While its input mapper holds a target, it frames that point instead. A camera shake jolts
// the view for a moment and fades out. It moves in LateUpdate, after the target has moved.
#pragma once

#include "CameraInputMapper.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace kit {

class FollowCamera final : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    engine::Handle<CameraInputMapper> inputMapper;  // optional
    float height = 5;
    float distance = 9;
    // Share of the gap closed per second, as a rate: higher follows more tightly.
    float sharpness = 8;
    // The same for the swing round behind the target's heading.
    float turnSharpness = 4;
    // Seconds a turn by hand holds before the chase swings the view back.
    float handBackDelay = 0.5f;
    // The target going slower than this (metres per second) leaves the view where it is.
    float chaseSpeed = 1;
    // The point looked at, above the target's origin (its feet).
    float lookHeight = 1.2f;
    // Pulled in by a wall, the camera stays this far in front of it, and no nearer the
    // target than `nearest`.
    float wallMargin = 0.3f;
    float nearest = 1;

    // Shakes the view by up to `strength` metres, fading to nothing over `duration` seconds.
    void CameraShake(float strength, float duration);
    bool shaking() const { return shakeLeft_ > 0; }
    // The shake's offset in the last frame.
    engine::Vec3 shakeOffset() const { return shakeOffset_; }
    // The heading (degrees) the camera sits at, seen from the target: 0 behind a target facing
    // +z.
    float yaw() const { return yaw_; }
    // A wall or hill holds the camera nearer than its place.
    bool pulledIn() const { return pull_ < 1; }

    void Start() override;
    void LateUpdate() override;

private:
    const engine::GameObject* Framed() const;
    // The point followed: the target's place, at the ground it left while it is in the air.
    engine::Vec3 Anchor(const engine::GameObject& framed);
    // Where the camera wants to be: at its height and distance, on the side of its yaw.
    engine::Vec3 Wanted(engine::Vec3 anchor) const;
    float Heading() const;
    // Swings the yaw behind the target's heading while it goes and no hand turns the view.
    void Chase(const engine::GameObject& framed, engine::Vec3 at, float dt);
    void Place(const engine::GameObject& framed, engine::Vec3 anchor, float dt);
    void LookAtTarget(engine::Vec3 anchor);
    void Shake();

    engine::Vec3 resting_;    // the camera's place without the shake and the pull-in
    engine::Vec3 placed_;     // where it put the camera last, without the shake
    float yaw_ = 0;           // degrees the offset is turned about the up axis
    float heading_ = 0;       // the camera's heading as this component left it
    float sinceHand_ = 1e9f;  // seconds since a hand last turned the view
    float pull_ = 1;          // share of the offset kept clear of walls
    float groundY_ = 0;       // the height followed
    engine::Vec3 lastAt_;
    const engine::GameObject* lastFramed_ = nullptr;
    float shakeStrength_ = 0;
    float shakeDuration_ = 0;
    float shakeLeft_ = 0;
    engine::Vec3 shakeOffset_;
};

}  // namespace kit
