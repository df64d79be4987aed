/*
 * Gives a behaviour its on/off switch, timed sequences and named calls, passing most requests on
 * to the engine its object belongs to. The enabled flag and the table of answers are kept here. A
 * delayed call leaves only a name with the engine, which comes back through Call when it is due,
 * so Answer must have declared the name by then.
 */
#include "Component.h"

#include <fmt/format.h>

#include "EngineInternal.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Set before the refresh, which reads the flag to choose OnEnable or OnDisable. Without an
    // owner there is no engine to reach, so just the flag changes.
    enabled_ = enabled;
    if (owner_)
        Internals(engine()).RefreshComponent(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
    // Sequences stop when their object is deactivated or destroyed; one started on an inactive
    // object, or by a behaviour already being destroyed, would outlive that rule.
    if (!owner_->activeInHierarchy()) {
        log().Error(
            fmt::format("Coroutine couldn't be started because the game object '{}' is "
                        "inactive!",
                        owner_->name()));
        return {};
    }
    if (destroying_) {
        log().Error(fmt::format(
            "Coroutine couldn't be started because its behaviour on '{}' is being destroyed",
            owner_->name()));
        return {};
    }
    return Internals(engine()).scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    Internals(engine()).scheduler().Stop(id);
}

void Component::StopAllCoroutines() {
    Internals(engine()).scheduler().StopAllOf(this);
}

// Keeps names unique by replacing the handler of a known one, so Call can stop at its first match.
void Component::Answer(std::string name, std::function<void(const std::any&)> handler) {
    for (auto& [n, h] : answers_) {
        if (n == name) {
            h = std::move(handler);
            return;
        }
    }
    answers_.emplace_back(std::move(name), std::move(handler));
}

void Component::Answer(std::string name, std::function<void()> handler) {
    Answer(std::move(name), [h = std::move(handler)](const std::any&) { h(); });
}

bool Component::Answers(std::string_view name) const {
    for (const auto& entry : answers_) {
        if (entry.first == name)
            return true;
    }
    return false;
}

bool Component::Call(std::string_view name, const std::any& arg) {
    for (std::size_t i = 0; i < answers_.size(); ++i) {
        if (answers_[i].first == name) {
            // Copy: the handler may re-declare answers while it runs.
            auto handler = answers_[i].second;
            handler(arg);
            return true;
        }
    }
    return false;
}

void Component::Invoke(std::string_view method, float delay) {
    Internals(engine()).ScheduleInvoke(*this, method, delay, 0);
}
// Each due time is counted from the one before, not from the frame that ran it: at scaled time 10,
// delay 1 and repeat 0.5 give 11, 11.5, 12.
void Component::InvokeRepeating(std::string_view method, float delay, float repeat) {
    Internals(engine()).ScheduleInvoke(*this, method, delay, repeat);
}
void Component::CancelInvoke() {
    // An empty name matches every pending call of this component.
    Internals(engine()).CancelInvokes(*this, {});
}
void Component::CancelInvoke(std::string_view method) {
    Internals(engine()).CancelInvokes(*this, method);
}
// A one-shot call is released before its handler runs, so asking from inside it gives false unless
// the name is scheduled again; a repeating one still gives true.
bool Component::IsInvoking(std::string_view method) const {
    return Internals(engine()).IsInvoking(*this, method);
}

Time& Component::time() const {
    return engine().time();
}
Log& Component::log() const {
    return engine().log();
}
PrefStore& Component::prefs() const {
    return engine().prefs();
}
Random& Component::random() const {
    return engine().random();
}

}  // namespace engine
