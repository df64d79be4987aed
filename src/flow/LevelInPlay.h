// The level number in play, read through the selector of the mode: `levels` in career mode
// (1), `levels1` in race mode (3); 0 in any other mode or before the selector started.
#pragma once

#include "game/Mode.h"

namespace flow {

int LevelInPlay(game::Mode mode);

}  // namespace flow
