// What an Animator plays: named states with their clip lengths, typed parameters and the
// transitions between states. A scene builds one and may share it between many animators;
// each animator keeps its own parameter values and current state.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace animation {

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of one cycle at speed 1
    bool loop = true;
    float speed = 1;
};

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: non-zero means set
};

// If / IfNot test bools and triggers; Greater / Less test ints and floats; Equals / NotEqual
// test ints.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    // Normalized time of the source state from which the transition may fire; unset: any time.
    std::optional<float> exitTime;
    // Any-state transitions skip the state that is already playing unless this is set.
    bool canTransitionToSelf = false;
};

class AnimatorController {
public:
    AnimatorController& AddState(std::string name, float length, bool loop = true, float speed = 1);
    AnimatorController& AddParameter(std::string name, ParameterType type, float defaultValue = 0);
    AnimatorController& AddTransition(AnimatorTransition transition);
    // The state an animator enters first; the first state added when unset.
    AnimatorController& SetDefaultState(std::string name);

    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    // Index of the default state, or -1 for a controller without states.
    int defaultState() const;

    // Index, or -1 when absent.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

}  // namespace animation
