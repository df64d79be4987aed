// Moves the mate while its animator runs (the bool "run"): what the run clip's stride does for
// a real model. The mate's follower (career::mateattachdetach) only turns it and sets "run".
#pragma once

#include "animation/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace career {

class MateStride final : public engine::Component {
public:
    float speed = 7;  // metres per second; a little faster than the horse, so it keeps up
    engine::Handle<animation::Animator> animator;

protected:
    void Update() override;
};

}  // namespace career
