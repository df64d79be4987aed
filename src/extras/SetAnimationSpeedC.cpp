#include "SetAnimationSpeedC.h"

#include <string>

#include "animation/Animation.h"
#include "engine/Engine.h"

namespace extras {

void SetAnimationSpeedC::Start() {
    engine::GameObject* m = model.get();
    if (!m) {
        log().Info(std::string(kNoModelLine));
        return;
    }
    auto* clips = m->GetComponent<animation::Animation>();
    if (!clips)
        return;
    // An empty entry, or a clip the model does not have, names no state: nothing to speed up.
    for (const animation::AnimationClip& clip : animations) {
        if (animation::AnimationState* state =
                clip.name.empty() ? nullptr : clips->State(clip.name))
            state->speed = speed;
    }
}

}  // namespace extras
