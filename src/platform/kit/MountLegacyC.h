// The clips a mount plays through the legacy animation component, while it waits, moves, takes
// its rider on and off, and carries the rider.
#pragma once

#include "animation/AnimationClip.h"
#include "engine/Component.h"

namespace kit {

class MountLegacyC final : public engine::Component {
public:
    animation::AnimationClip idleAnimation;
    animation::AnimationClip movingAnimation;
    animation::AnimationClip getOnAnimation;
    animation::AnimationClip getOffAnimation;
    animation::AnimationClip ridingAnimation;
};

}  // namespace kit
