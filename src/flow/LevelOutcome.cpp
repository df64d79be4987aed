#include "LevelOutcome.h"

#include "Timer.h"

namespace flow {

bool OutcomeOpen() {
    const Timer* clock = Timer::Insatnce->get();
    return !clock || clock->timerIsRunning;
}

}  // namespace flow
