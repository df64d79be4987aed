// The level clock: counts the level's time limit down in scaled time (a paused game holds it),
// shows it on the HUD as minutes and seconds, and fails the level when it runs out.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "ui/Text.h"

namespace flow {

class Timer final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<Timer>> Insatnce;

    float timeRemaining = 10;
    bool timerIsRunning = false;
    engine::Handle<ui::Text> timeText;

    // Writes the time to `timeText` as "MM:SS", one second added so that the last second
    // reads 00:01 and 00:00 shows only once the time is up.
    void DisplayTime(float timeToDisplay);
    // The text DisplayTime writes.
    static std::string Format(float timeToDisplay);
    // Freezes the level clock in play, if there is one, so that its time-out cannot follow a
    // task that is done. Every outcome stops the clock this way before it reports.
    static void StopLevelClock();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace flow
