#include "jumpcheck.h"

#include "extras/TempAudioSoundPlayer.h"
#include "game/SetShown.h"
#include "physics/Collider.h"

namespace career {

void jumpcheck::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Animal"))
        return;
    game::SetShown(nextobj, true);
    // The point switches itself off at once: the sound must outlive it.
    extras::TempAudioSoundPlayer::PlayTempSound(*this, clip);
    gameObject().SetActive(false);
}

}  // namespace career
