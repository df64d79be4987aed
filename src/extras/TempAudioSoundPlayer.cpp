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
    // Not on awake: inside a scene build that would start the clip a second time.
    auto& source = carrier.AddComponent<audio::AudioSource>(clip, false);
    source.Play();
    engine.Destroy(&carrier, clip->length());
    return engine::Handle<engine::GameObject>(carrier);
}

}  // namespace extras
