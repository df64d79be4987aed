#include "Timer.h"

#include <cmath>
#include <cstdio>

#include "GUIFunctions.h"
#include "engine/Engine.h"

namespace flow {

void Timer::Awake() {
    Insatnce = engine::Handle<Timer>(*this);
}

void Timer::Update() {
    if (!timerIsRunning)
        return;
    if (timeRemaining > 0) {
        // The frame that crosses zero still returns here; the next one fails the level.
        timeRemaining -= time().deltaTime();
        DisplayTime(timeRemaining);
        return;
    }
    // The popup opens at once: a time-out has no failure camera.
    if (GUIFunctions* gui = GUIFunctions::Instance->get()) {
        gui->onHideHud();
        gui->onFailpopup();
    }
    log().Info("Time has run out!");
    timeRemaining = 0;
    // Without this the popup would open again every frame.
    timerIsRunning = false;
}

void Timer::StopLevelClock() {
    if (Timer* clock = Insatnce->get())
        clock->timerIsRunning = false;
}

std::string Timer::Format(float timeToDisplay) {
    const float shown = timeToDisplay + 1;
    const double minutes = std::floor(shown / 60);
    // Floored first because "%02.0f" rounds: 59.7 would print as 60. For 65.5 s left, 66.5 gives
    // "01:06".
    const double seconds = std::floor(std::fmod(shown, 60.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%02.0f:%02.0f", minutes, seconds);
    return text;
}

void Timer::DisplayTime(float timeToDisplay) {
    if (ui::Text* text = timeText.get())
        text->text = Format(timeToDisplay);
}

}  // namespace flow
