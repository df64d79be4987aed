/*
 * Both functions work on one shared flag, the level clock's `timerIsRunning`; without a clock,
 * stopping does nothing.
 */
#include "LevelOutcome.h"

#include "flow/Timer.h"

namespace combat {

bool OutcomeOpen() {
    const flow::Timer* clock = flow::Timer::Insatnce->get();
    return !clock || clock->timerIsRunning;
}

void StopLevelClock() {
    if (flow::Timer* clock = flow::Timer::Insatnce->get())
        clock->timerIsRunning = false;
}

}  // namespace combat
