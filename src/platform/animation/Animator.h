// State-machine animation: plays the states of an AnimatorController, keeps its parameter
// values and follows its transitions once per frame. The renderer and the tests read the
// current state and its normalized time.
//
// Rules worth knowing:
//   - Time is the frame's scaled time (after Update, in LateUpdate): a held world (time scale
//     0) holds every animator, transitions included.
//   - Play(name) enters the state at once and from its start, even when it is the current one.
//   - Transitions: any-state ones first, then those of the current state, in the order the
//     controller lists them; at most one fires per frame. A trigger stays set until a
//     transition that tests it fires, or until ResetTrigger.
//   - Unknown state or parameter names, and reads or writes under the wrong type, are bad
//     data: a log line (each distinct one once per animator) and nothing changes.
//   - Deactivating the animator puts it back to the default state and default parameter
//     values, unless keepStateOnDisable is set.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnimatorController.h"
#include "engine/Component.h"

namespace animation {

class Animator : public engine::Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Enters the state now, from its start. False (and a log line) for an unknown name.
    bool Play(std::string_view stateName);
    bool HasState(std::string_view stateName) const;
    // The state playing now; empty without a controller or states.
    const std::string& currentState() const;
    bool IsInState(std::string_view stateName) const { return currentState() == stateName; }
    // Time spent in the current state as a fraction of its length; the whole part counts
    // the cycles completed, so a non-looping state reads 1 or more once it has finished.
    float normalizedTime() const { return normalized_; }
    // Where in its cycle the current state is, in [0, 1]: what a renderer poses.
    float cyclePosition() const;

    void SetBool(std::string_view name, bool value);
    // Reads bools and triggers.
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    float speed() const { return speed_; }
    void SetSpeed(float speed);
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Value {
        ParameterType type;
        bool flag = false;
        int integer = 0;
        float number = 0;
    };
    struct Check {
        int parameter;
        ConditionMode mode;
        float threshold;
    };
    struct Route {
        int from;  // -1: any state
        int to;
        std::vector<Check> checks;
        std::optional<float> exitTime;
        bool toSelf;
    };

    void Rebind();
    void BuildRoutes();
    std::optional<Route> MakeRoute(const AnimatorTransition& t) const;
    void Enter(int state);
    float StateLength(int state) const;
    bool Holds(const Check& check) const;
    bool CanFire(const Route& route) const;
    void FollowTransitions();
    // The value of `name` when it exists with a type `accepts`; else nullptr and a log line.
    Value* Find(std::string_view name, bool (*accepts)(ParameterType), std::string_view as);
    const Value* Find(std::string_view name, bool (*accepts)(ParameterType),
                      std::string_view as) const;
    // Logs `what` unless this animator said it before.
    void Complain(std::string_view what) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<Route> routes_;
    int state_ = -1;
    float normalized_ = 0;
    float speed_ = 1;
    bool keepStateOnDisable_ = false;
    mutable std::vector<std::string> complainedAbout_;
};

}  // namespace animation
