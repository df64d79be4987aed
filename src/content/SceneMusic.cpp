/*
 * Creates a root object holding a looping audio source and, beside it on the same object, the
 * component that follows the music switch.
 */
#include "SceneMusic.h"

#include "audio/AudioSource.h"
#include "flow/MusicOnOff.h"

namespace content {

engine::GameObject& AddSceneMusic(engine::Engine& engine, audio::ClipRef clip) {
    engine::GameObject& music = engine.CreateObject("Music");
    music.AddComponent<audio::AudioSource>(std::move(clip)).SetLoop(true);
    music.AddComponent<flow::MusicOnOff>();
    return music;
}

}  // namespace content
