#include "UpperBodyAnimationMixC.h"

#include "animation/Animation.h"
#include "engine/Engine.h"
#include "kit/Status.h"

namespace freemode {

void UpperBodyAnimationMixC::Awake() {
    if (!mainModel) {
        if (const auto* status = gameObject().GetComponent<kit::Status>())
            mainModel = status->mainModel;
    }
    engine::GameObject* model = mainModel.get();
    auto* anim = model ? model->GetComponent<animation::Animation>() : nullptr;
    if (!anim) {
        engine().log().Info("UpperBodyAnimationMixC: " + gameObject().name() +
                            " has no main model with an Animation");
        return;
    }
    engine::GameObject* bone = upperBody.get();
    if (!bone) {
        engine().log().Info("UpperBodyAnimationMixC: " + gameObject().name() +
                            " has no upper body bone");
        return;
    }
    for (const std::string& clip : animationFile) {
        if (clip.empty())
            break;
        // An unknown clip is logged by the Animation and skipped.
        if (animation::AnimationState* state = anim->State(clip))
            state->AddMixingTransform(bone->transform());
    }
}

}  // namespace freemode
