#include "horseAnimControl.h"

#include "flow/GUIFunctions.h"
#include "kit/AnimalAnim.h"

namespace horse {

void horseAnimControl::Awake() {
    instance = engine::Handle<horseAnimControl>(*this);
}

void horseAnimControl::eat() {
    flow::GUIFunctions::HideLevelHud();
    Play(kit::AnimalAnim::kEat);
}

void horseAnimControl::Celebrate() {
    Play(kit::AnimalAnim::kCelebrate);
}

void horseAnimControl::Play(std::string_view state) {
    if (animation::Animator* animator = playerAnimator.get())
        animator->Play(state);
}

}  // namespace horse
