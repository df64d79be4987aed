#include "EngineInternal.h"

#include "EngineState.h"

namespace engine {

void EngineInternals::RefreshLifecycle(GameObject& root) {
    engine_.state_->RefreshLifecycle(root);
}

void EngineInternals::RefreshComponent(Component& component) {
    engine_.state_->RefreshComponent(component);
}

void EngineInternals::SetActive(GameObject& object, bool active) {
    engine_.state_->SetActive(object, active);
}

void EngineInternals::BeginBuild() {
    engine_.state_->BeginBuild();
}

void EngineInternals::EndBuild() {
    engine_.state_->EndBuild();
}

bool EngineInternals::building() const {
    return engine_.state_->building();
}

void EngineInternals::ScheduleInvoke(Component& owner, std::string_view method, float delay,
                                     float repeat) {
    engine_.state_->ScheduleInvoke(owner, method, delay, repeat);
}

void EngineInternals::CancelInvokes(const Component& owner, std::string_view method) {
    engine_.state_->CancelInvokes(owner, method);
}

bool EngineInternals::IsInvoking(const Component& owner, std::string_view method) const {
    return engine_.state_->IsInvoking(owner, method);
}

Scheduler& EngineInternals::scheduler() {
    return engine_.state_->scheduler_;
}

void EngineInternals::SetApplicationPaused(bool paused) {
    engine_.state_->SetApplicationPaused(paused);
}

void EngineInternals::CountTagChange() {
    ++engine_.state_->tagChanges_;
}

std::uint64_t EngineInternals::tagChanges() const {
    return engine_.state_->tagChanges_;
}

}  // namespace engine
