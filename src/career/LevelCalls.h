// The calls the level's task components make into the level frame: the clock and the HUD.
// One home, so every task stops the clock the same way before it reports.
#pragma once

namespace career {

// Freezes the level clock, so that its time-out cannot follow a task that is done.
void StopLevelClock();
void HideHud();
void ShowHud();

}  // namespace career
