#include "LevelOutcome.h"

#include "flow/Timer.h"

namespace combat {

bool OutcomeOpen() {
    const flow::Timer* clock = flow::Timer::Insatnce->get();
    return !clock || clock->timerIsRunning;
}

}  // namespace combat
