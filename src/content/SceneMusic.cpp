#include "SceneMusic.h"

#include "audio/AudioSource.h"
#include "flow/MusicOnOff.h"

namespace content {

engine::GameObject& AddSceneMusic(engine::Engine& engine, audio::ClipRef clip) {
    engine::GameObject& music = engine.CreateObject("Music");
    music.AddComponentWith<audio::AudioSource>([](audio::AudioSource& s) { s.SetLoop(true); },
                                               std::move(clip));
    music.AddComponent<flow::MusicOnOff>();
    return music;
}

}  // namespace content
