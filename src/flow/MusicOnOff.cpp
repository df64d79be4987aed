#include "MusicOnOff.h"

#include "audio/AudioSource.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace flow {

void MusicOnOff::Start() {
    if (auto* source = gameObject().GetComponent<audio::AudioSource>())
        source->SetEnabled(prefs().GetInt(game::Keys::gameMusic) == 1);
}

}  // namespace flow
