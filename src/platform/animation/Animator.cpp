/*
 * Runs a state machine over a controller that several animators can share. BuildRoutes turns the
 * controller's transitions from names into indices, and Rebind fills values_ with one entry per
 * parameter in the controller's own order, so an index from FindParameter fits both lists. The
 * setters only store values; LateUpdate advances the time in the current state and then lets
 * FollowTransitions test the routes against those values. SetController has to rebuild both the
 * routes and the values, since the old indices mean nothing in another controller.
 */
#include "Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"

namespace animation {

namespace {

// Lower bound for the divisor in LateUpdate, so that a state of zero length cannot divide by zero.
constexpr float kShortestState = 1e-3f;

bool IsFlag(ParameterType t) {
    return t == ParameterType::Bool || t == ParameterType::Trigger;
}
bool IsBool(ParameterType t) {
    return t == ParameterType::Bool;
}
bool IsTrigger(ParameterType t) {
    return t == ParameterType::Trigger;
}
bool IsInt(ParameterType t) {
    return t == ParameterType::Int;
}
bool IsFloat(ParameterType t) {
    return t == ParameterType::Float;
}
bool IsNumber(ParameterType t) {
    return IsInt(t) || IsFloat(t);
}

// Which parameter types a condition mode can test.
bool Fits(ConditionMode mode, ParameterType type) {
    // Equality is limited to ints because Holds compares the integer field for it, which SetFloat
    // never updates.
    switch (mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot:
            return IsFlag(type);
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return IsNumber(type);
        case ConditionMode::Equals:
        case ConditionMode::NotEqual:
            return IsInt(type);
    }
    return false;
}

// currentState returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoState;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    Rebind();  // readable at once; the transitions are checked once there is a log to tell
}

void Animator::Awake() {
    BuildRoutes();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Cleared before the routes are built, so that faults in the new controller are logged even
    // when their text matches an earlier complaint.
    complainedAbout_.clear();
    BuildRoutes();
    Rebind();
}

// Back to the default state and the default parameter values.
void Animator::Rebind() {
    values_.clear();
    // -1 stands for no state; it remains when there is no controller or the controller has no
    // states, and LateUpdate then does nothing.
    state_ = -1;
    normalized_ = 0;
    if (!controller_)
        return;
    for (const AnimatorParameter& p : controller_->parameters()) {
        Value v{p.type};
        // The one float default fills all three fields, and the type decides which is used later:
        // 2.5 gives a set flag, the integer 2 and the number 2.5.
        v.flag = p.defaultValue != 0;
        v.integer = static_cast<int>(p.defaultValue);
        v.number = p.defaultValue;
        values_.push_back(v);
    }
    state_ = controller_->defaultState();
}

// Resolves the controller's transitions to indices once; broken ones are dropped with a log
// line so that a bad scene still animates.
void Animator::BuildRoutes() {
    routes_.clear();
    if (!controller_)
        return;
    for (const AnimatorState& s : controller_->states()) {
        // A state with a bad length is reported but kept, because StateLength substitutes a usable
        // one.
        if (!(std::isfinite(s.length) && s.length > 0)) {
            Complain(fmt::format("state '{}' has no usable length", s.name));
        }
    }
    for (const AnimatorTransition& t : controller_->transitions()) {
        // The controller's order is preserved, since FollowTransitions takes the first route that
        // can fire.
        if (auto route = MakeRoute(t))
            routes_.push_back(std::move(*route));
    }
}

std::optional<Animator::Route> Animator::MakeRoute(const AnimatorTransition& t) const {
    const std::string label =
        fmt::format("transition '{}' -> '{}'", t.from.empty() ? "(any state)" : t.from, t.to);
    const auto drop = [&](std::string_view why) {
        Complain(fmt::format("{} dropped: {}", label, why));
        return std::nullopt;
    };
    Route route{-1, controller_->FindState(t.to), {}, t.exitTime, t.canTransitionToSelf};
    if (!t.from.empty()) {
        route.from = controller_->FindState(t.from);
        // Without this check the failed lookup would leave -1 in `from`, and the route would fire
        // from any state.
        if (route.from < 0)
            return drop("unknown source state");
    }
    if (route.to < 0)
        return drop("unknown target state");
    // A NaN here would make the comparison in CanFire false, so the exit time would never hold the
    // transition back.
    if (t.exitTime && !std::isfinite(*t.exitTime))
        return drop("exit time is not a number");
    // With neither, CanFire would accept the route at once, as all_of is true for an empty list.
    if (t.conditions.empty() && !t.exitTime)
        return drop("it needs a condition or an exit time");
    for (const AnimatorCondition& c : t.conditions) {
        const int p = controller_->FindParameter(c.parameter);
        if (p < 0)
            return drop(fmt::format("unknown parameter '{}'", c.parameter));
        // One unusable condition drops the whole transition; skipping just the condition would let
        // it fire too easily.
        if (!Fits(c.mode, controller_->parameters()[static_cast<std::size_t>(p)].type)) {
            return drop(fmt::format("parameter '{}' cannot be tested so", c.parameter));
        }
        route.checks.push_back({p, c.mode, c.threshold});
    }
    return route;
}

bool Animator::Play(std::string_view stateName) {
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) {
        log().Error(fmt::format("Animator on '{}': state '{}' could not be found",
                                gameObject().name(), stateName));
        return false;
    }
    // The jump tests no conditions and clears no triggers, so a pending trigger can still fire a
    // transition in the next LateUpdate.
    Enter(state);
    return true;
}

bool Animator::HasState(std::string_view stateName) const {
    return controller_ && controller_->FindState(stateName) >= 0;
}

const std::string& Animator::currentState() const {
    if (!controller_ || state_ < 0)
        return kNoState;
    return controller_->states()[static_cast<std::size_t>(state_)].name;
}

float Animator::cyclePosition() const {
    if (!controller_ || state_ < 0)
        return 0;
    if (!controller_->states()[static_cast<std::size_t>(state_)].loop) {
        // A finished state holds its last pose: 1.7 reads as 1.
        return engine::Clamp01(normalized_);
    }
    // floor rounds towards minus infinity, so backward play wraps as well: 2.25 gives 0.25 and
    // -0.25 gives 0.75.
    const float frac = normalized_ - std::floor(normalized_);
    return frac < 0 ? frac + 1 : frac;
}

void Animator::Enter(int state) {
    state_ = state;
    // Any overshoot is discarded: leaving a state at 1.2 starts the next one at 0, not 0.2.
    normalized_ = 0;
}

float Animator::StateLength(int state) const {
    const float length = controller_->states()[static_cast<std::size_t>(state)].length;
    return std::isfinite(length) && length > kShortestState ? length : kShortestState;
}

// [SECTION] parameters ------------------------------------------------------------------------

void Animator::Complain(std::string_view what) const {
    // Messages are compared by their full text, so the same parameter misused in two ways is
    // logged twice.
    if (std::find(complainedAbout_.begin(), complainedAbout_.end(), what) !=
        complainedAbout_.end()) {
        return;  // the game may set the same parameter every frame
    }
    complainedAbout_.emplace_back(what);
    log().Error(fmt::format("Animator on '{}': {}", gameObject().name(), what));
}

// `accepts` decides which types pass, while `as` only supplies the wording of the log line.
const Animator::Value* Animator::Find(std::string_view name, bool (*accepts)(ParameterType),
                                      std::string_view as) const {
    const int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p < 0) {
        Complain(fmt::format("parameter '{}' does not exist", name));
        return nullptr;
    }
    const Value& v = values_[static_cast<std::size_t>(p)];
    if (!accepts(v.type)) {
        Complain(fmt::format("parameter '{}' is not {}", name, as));
        return nullptr;
    }
    return &v;
}

Animator::Value* Animator::Find(std::string_view name, bool (*accepts)(ParameterType),
                                std::string_view as) {
    // Shares the const lookup; the const can be cast off again because this overload runs on a
    // non-const animator.
    return const_cast<Value*>(std::as_const(*this).Find(name, accepts, as));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, IsBool, "a bool"))
        v->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, IsFlag, "a bool");
    return v && v->flag;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, IsInt, "an integer"))
        v->integer = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, IsInt, "an integer");
    return v ? v->integer : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    // A NaN would make both Greater and Less false, so the old value stays. This logs directly,
    // not through Complain, and so repeats on each bad call.
    if (!std::isfinite(value)) {
        log().Error(fmt::format("Animator on '{}': float '{}' set to a non-finite value; kept",
                                gameObject().name(), name));
        return;
    }
    if (Value* v = Find(name, IsFloat, "a float"))
        v->number = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, IsFloat, "a float");
    return v ? v->number : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, IsTrigger, "a trigger"))
        v->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, IsTrigger, "a trigger"))
        v->flag = false;
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed)) {
        log().Error(fmt::format("Animator on '{}': speed must be a number; kept {}",
                                gameObject().name(), speed_));
        return;
    }
    speed_ = speed;
}

// [SECTION] the frame -------------------------------------------------------------------------

bool Animator::Holds(const Check& check) const {
    const Value& v = values_[static_cast<std::size_t>(check.parameter)];
    // Ints are compared with the threshold as floats; for bools and triggers this value goes
    // unused.
    const float value = v.type == ParameterType::Int ? static_cast<float>(v.integer) : v.number;
    switch (check.mode) {
        case ConditionMode::If:
            return v.flag;
        case ConditionMode::IfNot:
            return !v.flag;
        case ConditionMode::Greater:
            return value > check.threshold;
        case ConditionMode::Less:
            return value < check.threshold;
        case ConditionMode::Equals:
            // The threshold is cut to a whole number: 2.9 tests for 2.
            return v.integer == static_cast<int>(check.threshold);
        case ConditionMode::NotEqual:
            return v.integer != static_cast<int>(check.threshold);
    }
    return false;
}

bool Animator::CanFire(const Route& route) const {
    // A route that names its source may lead back to that same state whatever `toSelf` says; the
    // flag matters only for any-state routes.
    if (route.from >= 0 && route.from != state_)
        return false;
    if (route.from < 0 && route.to == state_ && !route.toSelf)
        return false;
    // The full normalized time is compared, not the place in the cycle: with an exit time of 0.9,
    // a looping state at 2.1 passes although its cycle is at 0.1.
    if (route.exitTime && normalized_ < *route.exitTime)
        return false;
    return std::all_of(route.checks.begin(), route.checks.end(),
                       [&](const Check& c) { return Holds(c); });
}

void Animator::FollowTransitions() {
    // Any-state transitions take precedence over those of the current state.
    for (const bool anyState : {true, false}) {
        for (const Route& route : routes_) {
            if ((route.from < 0) != anyState || !CanFire(route))
                continue;
            // Only the triggers this route tests are consumed; others stay set for later
            // transitions.
            for (const Check& c : route.checks) {
                Value& v = values_[static_cast<std::size_t>(c.parameter)];
                if (v.type == ParameterType::Trigger)
                    v.flag = false;
            }
            Enter(route.to);
            return;
        }
    }
}

void Animator::LateUpdate() {
    const float dt = time().deltaTime();
    // A valid state_ implies a controller, so this check also covers the dereference below.
    if (dt <= 0 || state_ < 0)
        return;
    const float stateSpeed = controller_->states()[static_cast<std::size_t>(state_)].speed;
    const float rate = speed_ * (std::isfinite(stateSpeed) ? stateSpeed : 1.0f);
    // Time moves before the transitions are tested, so an exit time reached in this frame fires in
    // this frame. With dt 0.5, a rate of 2 and a length of 4, the step is 0.25.
    normalized_ += dt * rate / StateLength(state_);
    FollowTransitions();
}

void Animator::OnDisable() {
    // Rebind leaves the routes and speed_ alone, so the animator can resume without another
    // BuildRoutes.
    if (!keepStateOnDisable_)
        Rebind();
}

}  // namespace animation
