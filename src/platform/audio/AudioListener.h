// The ears of the scene, usually on the main camera, and the one global listener volume and
// pause of the application. The volume and pause belong to the engine's AudioSystem, so
// they are reached with the engine at hand:
//     audio::AudioListener::SetVolume(engine(), 0);
// Without an audio system the calls log a line; the volume then reads 1.
#pragma once

#include "engine/Component.h"

namespace engine {
class Engine;
}

namespace audio {

class AudioListener : public engine::Component {
public:
    static float volume(const engine::Engine& engine);
    // Clamped to [0, 1]; a non-finite value is logged and ignored.
    static void SetVolume(engine::Engine& engine, float volume);
    static bool pause(const engine::Engine& engine);
    static void SetPause(engine::Engine& engine, bool paused);
};

}  // namespace audio
