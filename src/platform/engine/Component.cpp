#include "Component.h"

#include <fmt/format.h>

#include "Engine.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (owner_)
        engine().RefreshComponent(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        // As in the engines we mirror: an inactive object cannot run sequences.
        log().Error(
            fmt::format("Coroutine couldn't be started because the game object '{}' is "
                        "inactive!",
                        owner_->name()));
        return {};
    }
    return engine().scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    engine().scheduler().Stop(id);
}

void Component::StopAllCoroutines() {
    engine().scheduler().StopAllOf(this);
}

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
    engine().ScheduleInvoke(*this, method, delay, 0);
}
void Component::InvokeRepeating(std::string_view method, float delay, float repeat) {
    engine().ScheduleInvoke(*this, method, delay, repeat);
}
void Component::CancelInvoke() {
    engine().CancelInvokes(*this, {});
}
void Component::CancelInvoke(std::string_view method) {
    engine().CancelInvokes(*this, method);
}
bool Component::IsInvoking(std::string_view method) const {
    return engine().IsInvoking(*this, method);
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
