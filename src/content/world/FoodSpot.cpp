/*
 * Feeds a visitor on entering the trigger: anything not tagged "Animal" is ignored, others cause a
 * log line, a sound and the eating state.
 */
#include "FoodSpot.h"

#include "HorseAnimator.h"
#include "animation/Animator.h"
#include "engine/Engine.h"
#include "extras/TempAudioSoundPlayer.h"
#include "physics/Collider.h"

namespace content::world {

void FoodSpot::OnTriggerEnter(physics::Collider& other) {
    engine::GameObject& visitor = other.gameObject();
    if (!visitor.CompareTag("Animal"))
        return;
    log().Info(kEatingLine);
    TempAudioSoundPlayer::PlayTempSound(*this, eatSound);
    // The tag is read from the collider's own object, but the animator may sit on a parent, so the
    // search goes upwards. Without one, the log and sound still happen.
    if (anim::Animator* animator = visitor.GetComponentInParent<anim::Animator>())
        animator->Play(horse_anim::kEat);
}

}  // namespace content::world
