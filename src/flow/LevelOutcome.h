// Whether the level's outcome is still open. A level is decided once its clock has stopped:
// every task that wins it, the time-out and the horse's death stop the clock first. The clock
// runs only between the start of play and that moment, so an open outcome also means the level
// is being played. Without a level clock (free mode) nothing is ever decided this way.
// Every goal, count, attack and damage rule asks this one question before it acts, so once a
// level is decided it stays decided.
#pragma once

namespace flow {

// The level is decided by Timer::StopLevelClock or the time-out: no other outcome follows.
bool OutcomeOpen();

}  // namespace flow
