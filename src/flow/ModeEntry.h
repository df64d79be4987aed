// Entering a mode, from the mode screen or straight from the main menu's tutorial offer: the
// mode goes to the save and the level grid that the last won level asked for is forgotten, so
// the customisation screen never opens the other mode's grid.
#pragma once

#include "game/Mode.h"

namespace engine {
class PrefStore;
}

namespace flow {

void EnterMode(engine::PrefStore& prefs, game::Mode mode);

}  // namespace flow
