/*
 * Passes the listener volume and pause on to the engine's AudioSystem, which holds both values, so
 * the component keeps no state of its own. Setters log when there is no such system; getters
 * quietly report full volume and not paused.
 */
#include "AudioListener.h"

#include "AudioSystem.h"
#include "engine/Engine.h"

namespace audio {

namespace {

// Used by the setters alone, so polling a getter never fills the log.
AudioSystem* SystemOf(engine::Engine& engine) {
    AudioSystem* system = engine.TryGet<AudioSystem>();
    if (!system)
        engine.log().Error("AudioListener: the engine has no audio system");
    return system;
}

}  // namespace

float AudioListener::volume(const engine::Engine& engine) {
    const AudioSystem* system = engine.TryGet<AudioSystem>();
    return system ? system->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(engine::Engine& engine, float volume) {
    if (AudioSystem* system = SystemOf(engine))
        system->SetListenerVolume(volume);
}

bool AudioListener::pause(const engine::Engine& engine) {
    const AudioSystem* system = engine.TryGet<AudioSystem>();
    return system && system->paused();
}

void AudioListener::SetPause(engine::Engine& engine, bool paused) {
    if (AudioSystem* system = SystemOf(engine))
        system->SetPaused(paused);
}

}  // namespace audio
