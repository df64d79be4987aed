// The task prompts of the level HUD: the eat button `eat_Btn` and the drink prompt `water`,
// hidden until the horse stands at food or water. The horse's prompts (career::playerTasks)
// show them; each level with a meal wires its prompt (LevelMeal). Both find them by path
// (WorldPaths.h).
#pragma once

#include "engine/GameObject.h"

namespace content {

// Adds both prompts to the HUD's horse controls.
void AddTaskPrompts(engine::GameObject& control);

}  // namespace content
