#include "Routine.h"

#include <algorithm>

#include "Component.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;  // nested: the awaiting Routine frees this frame
    if (p.scheduler) p.scheduler->Finished(p.root);
    return std::noop_coroutine();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitScaled(h, seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitUnscaled(h, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const { h.promise().scheduler->WaitFrame(h); }
void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitCondition(h, condition);
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() { StopAll(); }

RoutineId Scheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[slot];
    s.top = h;
    s.owner = owner;
    s.finished = s.stopRequested = false;
    s.depth = 0;
    const RoutineRoot root{slot, s.gen};
    h.promise().scheduler = this;
    h.promise().root = root;
    ++running_;
    if (owner) owner->routines_.push_back(root);
    // Like the engines we mirror, a started routine runs at once up to its first wait.
    Resume(h, root);
    return root;
}

void Scheduler::Resume(std::coroutine_handle<> h, RoutineRoot root) {
    ++slots_[root.slot].depth;
    h.resume();
    Slot& s = slots_[root.slot];  // the vector may have grown meanwhile
    if (--s.depth == 0 && (s.finished || s.stopRequested)) Release(root.slot);
}

void Scheduler::Finished(RoutineRoot root) {
    if (!Alive(root)) return;
    Slot& s = slots_[root.slot];
    s.finished = true;
    if (s.depth == 0) Release(root.slot);
}

void Scheduler::Stop(RoutineId id) {
    if (!Alive(id)) return;
    Slot& s = slots_[id.slot];
    if (s.depth > 0) {
        // Its code is on the stack (it stopped itself, or deactivated its own object):
        // destroy it once it yields.
        s.stopRequested = true;
        return;
    }
    Release(id.slot);
}

void Scheduler::StopAllOf(Component* owner) {
    // Copy: Release edits the owner's list.
    const std::vector<RoutineId> ids = owner->routines_;
    for (RoutineId id : ids) Stop(id);
}

void Scheduler::Release(std::uint32_t slot) {
    Slot& s = slots_[slot];
    Routine::Handle top = std::exchange(s.top, {});
    if (s.owner) {
        auto& list = s.owner->routines_;
        const RoutineRoot me{slot, s.gen};
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](RoutineRoot r) { return r.slot == me.slot && r.gen == me.gen; }),
                   list.end());
    }
    s.owner = nullptr;
    if (++s.gen == 0) s.gen = 1;  // pending waits of this routine now read as stale
    free_.push_back(slot);
    --running_;
    // Destroying the top frame destroys nested routines too: each lives in its caller's frame.
    if (top) top.destroy();
}

void Scheduler::StopAll() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].top && slots_[i].depth == 0) Release(i);
    }
    scaled_.clear();
    unscaled_.clear();
    frame_.clear();
    conditions_.clear();
}

void Scheduler::WaitScaled(Routine::Handle h, float seconds) {
    scaled_.push_back({h, h.promise().root, scaledNow_ + seconds, frameNow_});
}
void Scheduler::WaitUnscaled(Routine::Handle h, float seconds) {
    unscaled_.push_back({h, h.promise().root, unscaledNow_ + seconds, frameNow_});
}
void Scheduler::WaitFrame(Routine::Handle h) { frame_.push_back({h, h.promise().root, 0, frameNow_}); }
void Scheduler::WaitCondition(Routine::Handle h, std::function<bool()> condition) {
    conditions_.push_back({h, h.promise().root, std::move(condition), frameNow_});
}

void Scheduler::ResumeList(std::vector<Wait>& list, std::vector<Wait>& scratch, double now) {
    // Waits added while resuming go to `list` and are looked at on the next frame.
    scratch.clear();
    std::swap(list, scratch);
    for (std::size_t i = 0; i < scratch.size(); ++i) {
        const Wait w = scratch[i];
        if (!Alive(w.root) || slots_[w.root.slot].stopRequested) continue;
        if (w.until <= now && w.frame < frameNow_) {
            Resume(w.handle, w.root);
        } else {
            list.push_back(w);
        }
    }
    scratch.clear();
}

void Scheduler::ResumeDue() {
    ResumeList(frame_, scratch_, 0);
    ResumeList(scaled_, scratch_, scaledNow_);
    ResumeList(unscaled_, scratch_, unscaledNow_);
    condScratch_.clear();
    std::swap(conditions_, condScratch_);
    for (CondWait& w : condScratch_) {
        if (!Alive(w.root) || slots_[w.root.slot].stopRequested) continue;
        if (w.frame < frameNow_ && w.condition()) {
            Resume(w.handle, w.root);
        } else {
            conditions_.push_back(std::move(w));
        }
    }
    condScratch_.clear();
}

}  // namespace engine
