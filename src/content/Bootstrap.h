// Makes an engine into the game: the platform subsystems the behaviours rely on, and every
// scene registered by name. Front ends call Bootstrap, then StartIn(Scenes::kFirst).
#pragma once

namespace engine {
class Engine;
}

namespace content {

// Adds the platform subsystems (widgets, input, application services, ...).
void AddPlatformSubsystems(engine::Engine& engine);
// Registers every scene of Scenes.h with its builder.
void RegisterScenes(engine::Engine& engine);
// Both of the above.
void Bootstrap(engine::Engine& engine);

}  // namespace content
