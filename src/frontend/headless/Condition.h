// A condition about the game that a script can expect (`expect scene MainMenu`) and, for the
// waitable ones, wait for (`wait-until scene MainMenu 10`). Each tells what it saw, for the
// failure message.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ArgShape.h"
#include "StepArgs.h"
#include "engine/Engine.h"

namespace frontend::headless {

struct Check {
    bool holds = false;
    std::string seen;  // what the game showed instead, when it does not hold
};

struct Condition {
    std::string name;  // the word after "expect" / "wait-until"
    std::vector<ArgShape> args;
    std::function<Check(engine::Engine&, const StepArgs&)> test;
    bool waitable = false;
};

// The conditions every game has: scene, active, inactive, log, log-count, pref, no-pref, text,
// timescale, drawn, interactable, not-interactable, fill, sprite, material, texture.
std::vector<Condition> CoreConditions();

}  // namespace frontend::headless
