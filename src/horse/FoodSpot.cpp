#include "horse/FoodSpot.h"

#include "animation/Animator.h"
#include "engine/Engine.h"
#include "extras/TempAudioSoundPlayer.h"
#include "kit/AnimalAnim.h"
#include "physics/Collider.h"

namespace horse {

void FoodSpot::OnTriggerEnter(physics::Collider& other) {
    engine::GameObject& visitor = other.gameObject();
    // The horse is tagged "Animal" in the levels and "Player" in free mode.
    if (!visitor.CompareTag("Animal") && !visitor.CompareTag("Player"))
        return;
    log().Info(kEatingLine);
    extras::TempAudioSoundPlayer::PlayTempSound(*this, eatSound);
    if (animation::Animator* animator = visitor.GetComponentInParent<animation::Animator>())
        animator->Play(kit::AnimalAnim::kEat);
}

}  // namespace horse
