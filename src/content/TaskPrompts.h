// The task prompts of the level HUD: the eat button `eat_Btn` and the drink prompt `water`,
// hidden until the horse stands at food or water. The horse's prompts (career::playerTasks)
// show them; each level with a meal wires its prompt (LevelMeal).
#pragma once

#include "engine/GameObject.h"

namespace flow {
class GUIFunctions;
}  // namespace flow

namespace content {

// Adds both prompts to the HUD's horse controls and hands them to the horse's prompts.
void AddTaskPrompts(flow::GUIFunctions& gui, engine::GameObject& horse);

}  // namespace content
