// Makes an engine into the game: the platform subsystems the behaviours rely on, and every
// scene registered by name. Front ends call Bootstrap, then StartIn(game::Scenes::kFirst).
#pragma once

#include <memory>

#include "audio/AudioOutput.h"

namespace engine {
class Engine;
}

namespace content {

// Adds the platform subsystems (widgets, input, application services, ...). The mixer plays
// into `sound`; without one it keeps time only (headless runs, tests).
void AddPlatformSubsystems(engine::Engine& engine, std::unique_ptr<audio::AudioOutput> sound = {});
// Registers every scene of game/Scenes.h with its builder, and the hook that keeps free mode's
// carried objects among its maps.
void RegisterScenes(engine::Engine& engine);
// Both of the above.
void Bootstrap(engine::Engine& engine, std::unique_ptr<audio::AudioOutput> sound = {});

}  // namespace content
