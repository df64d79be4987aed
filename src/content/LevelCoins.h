// The coins of a won level on the success popup: a count-up that pays 100 coins each time the
// popup is shown (career::myScore), with its coin sound.
#pragma once

#include "engine/Engine.h"

namespace content {

void AddLevelCoins(engine::Engine& engine, engine::GameObject& successPopup);

}  // namespace content
