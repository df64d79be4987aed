// A scene's background music: an object "Music" whose looping source plays while the saved
// music switch is on (flow::MusicOnOff).
#pragma once

#include "audio/AudioClip.h"
#include "engine/Engine.h"

namespace content {

engine::GameObject& AddSceneMusic(engine::Engine& engine, audio::ClipRef clip);

}  // namespace content
