// Free mode's death and retry: what the horse leaves where it fell brings up the game-over box
// 3 s later (Retry or Quit Game, to "Title"), and its values are saved at its death; the
// checkpoints save them too, with their place, where a retry starts. The retry builds the
// horse again from `character` with the values last saved.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace content {

struct FreeGameOver {
    // The horse's fall (its status' death body) ends in the game-over box; a retry builds
    // `character`, which arms its own fall the same way.
    static void Arm(engine::GameObject& horse, const engine::TemplateRef& character);
    // The checkpoints: where the horse starts, and in the yard between the stable and the
    // house.
    static void BuildCheckPoints(engine::Engine& engine);
};

}  // namespace content
