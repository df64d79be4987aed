// Sets the playback speed of some of a model's clips once, when it starts.
#pragma once

#include <string_view>
#include <vector>

#include "animation/AnimationClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace extras {

class SetAnimationSpeedC final : public engine::Component {
public:
    static constexpr std::string_view kNoModelLine = "Please assign the model";

    engine::Handle<engine::GameObject> model;
    std::vector<animation::AnimationClip> animations{1};
    float speed = 1.5f;

    void Start() override;
};

}  // namespace extras
