// Whether the level's outcome is still open. A level is decided once its clock has stopped:
// every task that wins it, the time-out and the horse's death stop the clock first. The clock
// runs only between the start of play and that moment, so an open outcome also means the level
// is being played. Without a level clock (free mode) nothing is ever decided this way.
#pragma once

namespace combat {

// The level is decided by flow::Timer::StopLevelClock: no time-out and no other outcome follows.
bool OutcomeOpen();

}  // namespace combat
