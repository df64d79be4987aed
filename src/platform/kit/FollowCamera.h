// The camera behind the horse: it keeps its height and distance from its target (behind it in
// world axes at first), closing the gap smoothly, and looks at it. Whatever turns the camera
// about the horse (the camera pad's orbit) turns that offset for good; a target that jumps
// (placed at a level's start) keeps it. While its input mapper holds a target, it frames that
// point instead. A camera shake jolts the view for a moment and fades out.
// It moves in LateUpdate, after the target has moved for the frame.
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
    // The point looked at, above the target's origin (its feet).
    float lookHeight = 1.2f;

    // Shakes the view by up to `strength` metres, fading to nothing over `duration` seconds.
    void CameraShake(float strength, float duration);
    bool shaking() const { return shakeLeft_ > 0; }
    // The shake's offset in the last frame.
    engine::Vec3 shakeOffset() const { return shakeOffset_; }

    void Start() override;
    void LateUpdate() override;

private:
    const engine::GameObject* Framed() const;
    // Where the camera wants to be: at its height and distance, on the side of its yaw.
    engine::Vec3 Wanted(engine::Vec3 at) const;
    float Heading() const;
    void LookAtTarget(engine::Vec3 at);
    void Shake();

    engine::Vec3 resting_;  // the camera's place without the shake
    float yaw_ = 0;         // degrees the offset is turned about the up axis
    float heading_ = 0;     // the camera's heading as this component left it
    float shakeStrength_ = 0;
    float shakeDuration_ = 0;
    float shakeLeft_ = 0;
    engine::Vec3 shakeOffset_;
};

}  // namespace kit
