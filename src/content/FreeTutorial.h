// Free mode's guided tutorial on a player's first visit: the parts of the HUD it reveals one at
// a time (the vitals' frame, the minimap's label, the quest notifier, the menu's panel, the
// information button) and the tutorial box whose Continue lets the game run on to the next
// step. On later visits those parts show at once.
#pragma once

#include "SceneBuild.h"

namespace content {

// After the HUD and the story were built: the tutorial refers to their dialogue box and menu.
void BuildFreeTutorial(SceneBuild& build);

}  // namespace content
