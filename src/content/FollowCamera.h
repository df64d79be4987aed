// Stands in for the game's follow camera until it exists: keeps a fixed offset from its target
// in world axes, closing the gap smoothly, and looks at it. It moves in LateUpdate, after the
// target has moved for the frame.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace content {

class FollowCamera final : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    engine::Vec3 offset{0, 5, -9};
    // Share of the gap closed per second, as a rate: higher follows more tightly.
    float sharpness = 8;
    // The point looked at, above the target's origin (its feet).
    float lookHeight = 1.2f;

    void Start() override;
    void LateUpdate() override;

private:
    void LookAtTarget(const engine::Transform& at);
};

}  // namespace content
