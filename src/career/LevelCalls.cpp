/*
 * Forwards each call to the clock or HUD instance, looked up afresh every time; if that instance
 * is absent, the call does nothing.
 */
#include "LevelCalls.h"

#include "flow/GUIFunctions.h"
#include "flow/Timer.h"

namespace career {

void StopLevelClock() {
    if (flow::Timer* clock = flow::Timer::Insatnce->get())
        clock->timerIsRunning = false;
}

void HideHud() {
    if (flow::GUIFunctions* gui = flow::GUIFunctions::Instance->get())
        gui->onHideHud();
}

void ShowHud() {
    if (flow::GUIFunctions* gui = flow::GUIFunctions::Instance->get())
        gui->onShowHud();
}

}  // namespace career
