/*
 * Stores states, parameters and transitions in the order they are added, and finds the first two
 * by name. The Add methods return the controller so that calls can be chained. Nothing is checked
 * here: a transition may name a state that is added later, and the Animator resolves the names.
 */
#include "AnimatorController.h"

#include <algorithm>

namespace animation {

AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop,
                                                 float speed) {
    states_.push_back({std::move(name), length, loop, speed});
    return *this;
}

AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type,
                                                     float defaultValue) {
    parameters_.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

int AnimatorController::defaultState() const {
    if (states_.empty())
        return -1;
    // An unset or unknown default name falls back to the first state, so -1 is returned only when
    // there are no states.
    const int named = FindState(defaultState_);
    return named >= 0 ? named : 0;
}

int AnimatorController::FindState(std::string_view name) const {
    // The first match wins, so a later state with a duplicate name cannot be reached by name.
    const auto it = std::find_if(states_.begin(), states_.end(),
                                 [&](const AnimatorState& s) { return s.name == name; });
    return it == states_.end() ? -1 : static_cast<int>(it - states_.begin());
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto it = std::find_if(parameters_.begin(), parameters_.end(),
                                 [&](const AnimatorParameter& p) { return p.name == name; });
    return it == parameters_.end() ? -1 : static_cast<int>(it - parameters_.begin());
}

}  // namespace animation
