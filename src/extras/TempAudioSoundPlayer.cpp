/*
 * Builds a throwaway object to carry the sound, so the asking component may be destroyed straight
 * after the call. The clip is checked first because its length sets how long the carrier lives.
 */
#include "TempAudioSoundPlayer.h"

#include <fmt/format.h>

#include "audio/AudioSource.h"
#include "engine/Engine.h"

namespace extras {

engine::Handle<engine::GameObject> TempAudioSoundPlayer::PlayTempSound(engine::Component& behaviour,
                                                                       const audio::ClipRef& clip) {
    engine::Engine& engine = behaviour.engine();
    if (!clip) {
        engine.log().Error(
            fmt::format("TempAudioSoundPlayer: '{}' asked for a sound without a clip",
                        behaviour.gameObject().name()));
        return {};
    }
    engine::GameObject& carrier = engine.CreateObject("TempAudio");
    carrier.transform().SetPosition(behaviour.transform().position());
    // Once, by play-on-awake, when the source comes on: at once, or when a build ends.
    carrier.AddComponentWith<audio::AudioSource>([&clip](audio::AudioSource& source) {
        source.SetClip(clip);
        source.SetLoop(false);
        source.SetPlayOnAwake(true);
    });
    // A clip of 2 seconds gives the carrier a delay of 2 seconds before its removal.
    engine.Destroy(&carrier, clip->length());
    // Callers should test the handle before each later use, as the carrier goes away on its own.
    return engine::Handle<engine::GameObject>(carrier);
}

}  // namespace extras
