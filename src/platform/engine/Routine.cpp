#include "Routine.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "Component.h"
#include "SlotList.h"

namespace engine {

namespace {

// Routine frames in 64-byte size classes carved out of large blocks, reused on the main thread
// only. Sanitizer builds use the global heap so that a stale frame is still reported.
class FramePool {
public:
    static constexpr std::size_t kGrain = 64, kClasses = 16, kBlock = 64 * 1024;

    void* Allocate(std::size_t size) {
        const std::size_t c = (size + kGrain - 1) / kGrain;
        if (kBypass || c >= kClasses)
            return ::operator new(size);
        if (!free_[c])
            Refill(c);
        FreeNode* n = free_[c];
        free_[c] = n->next;
        return n;
    }
    void Free(void* frame, std::size_t size) noexcept {
        const std::size_t c = (size + kGrain - 1) / kGrain;
        if (kBypass || c >= kClasses) {
            ::operator delete(frame);
            return;
        }
        auto* n = static_cast<FreeNode*>(frame);
        n->next = free_[c];
        free_[c] = n;
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kBypass = true;
#else
    static constexpr bool kBypass = false;
#endif
    struct FreeNode {
        FreeNode* next;
    };
    void Refill(std::size_t c) {
        const std::size_t bytes = c * kGrain;
        blocks_.push_back(std::make_unique<std::byte[]>(kBlock));
        std::byte* base = blocks_.back().get();
        // Threaded backwards so that frames are handed out in address order.
        for (std::size_t end = (kBlock / bytes) * bytes; end >= bytes; end -= bytes) {
            auto* n = reinterpret_cast<FreeNode*>(base + end - bytes);
            n->next = free_[c];
            free_[c] = n;
        }
    }

    FreeNode* free_[kClasses] = {};
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
};

FramePool& Pool() {
    static FramePool pool;
    return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return Pool().Allocate(size);
}
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    Pool().Free(frame, size);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation)
        return p.continuation;  // nested: the awaiting Routine frees this frame
    if (p.scheduler)
        p.scheduler->Finished(p.root);
    return std::noop_coroutine();
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitCondition(h, condition);
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() {
    StopAll();
}

RoutineId Scheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h)
        return {};
    const std::uint32_t slot = TakeSlot(free_, slots_.size(), [this] {
        slots_.push_back({});
        gens_.push_back(1);
    });
    slots_[slot] = {h, owner};
    const RoutineRoot root{slot, gens_[slot]};
    h.promise().scheduler = this;
    h.promise().root = root;
    ++running_;
    if (owner)
        owner->routines_.push_back(root);
    // A started routine runs at once up to its first wait, so what it does before waiting
    // (the first blink, a flag it sets) is in place when StartCoroutine returns.
    Resume(h, root);
    return root;
}

bool Scheduler::Running(std::uint32_t slot) const {
    return std::find(runningStack_.begin(), runningStack_.end(), slot) != runningStack_.end();
}

// Frames stopped or finished while their code ran can go once it has yielded.
void Scheduler::ReleaseDeferred() {
    {
        std::vector<std::uint32_t> ready;
        for (auto it = deferred_.begin(); it != deferred_.end();) {
            if (!Running(*it)) {
                ready.push_back(*it);
                it = deferred_.erase(it);
            } else {
                ++it;
            }
        }
        for (std::uint32_t s : ready) {
            Routine::Handle top = std::exchange(slots_[s].top, {});
            free_.push_back(s);
            if (top)
                top.destroy();
        }
    }
}

void Scheduler::Finished(RoutineRoot root) {
    if (!Alive(root))
        return;
    Release(root.slot);
}

void Scheduler::Stop(RoutineId id) {
    if (!Alive(id))
        return;
    Release(id.slot);
}

void Scheduler::StopAllOf(Component* owner) {
    // Copy: Release edits the owner's list.
    const std::vector<RoutineId> ids = owner->routines_;
    for (RoutineId id : ids)
        Stop(id);
}

// Ends a routine: its waits turn stale at once (the generation moves on); its frame is
// destroyed now, or once it yields when its own code is running.
void Scheduler::Release(std::uint32_t slot) {
    Slot& s = slots_[slot];
    if (s.owner) {
        auto& list = s.owner->routines_;
        const std::uint32_t gen = gens_[slot];
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](RoutineRoot r) { return r.slot == slot && r.gen == gen; }),
                   list.end());
    }
    s.owner = nullptr;
    if (++gens_[slot] == 0)
        gens_[slot] = 1;
    --running_;
    if (Running(slot)) {
        deferred_.push_back(slot);
        return;
    }
    Routine::Handle top = std::exchange(s.top, {});
    free_.push_back(slot);
    // Destroying the top frame destroys nested routines too: each lives in its caller's frame.
    if (top)
        top.destroy();
}

void Scheduler::StopAll() {
    // Also the routines whose code is running (the caller's own): they end at their next wait.
    // Slots already stopped while running wait in `deferred_` and must not be released twice.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].top && std::find(deferred_.begin(), deferred_.end(), i) == deferred_.end())
            Release(i);
    }
    scaled_.Clear();
    unscaled_.Clear();
    frame_.Clear();
    conditions_.clear();
}

void Scheduler::WaitCondition(Routine::Handle h, std::function<bool()> condition) {
    conditions_.push_back({h, h.promise().root, std::move(condition), frameNow_});
}

void Scheduler::SetClock(std::uint64_t frame, double scaledTime, double unscaledTime) {
    frameNow_ = frame;
    scaledNow_ = scaledTime;
    unscaledNow_ = unscaledTime;
    scaled_.Promote();
    unscaled_.Promote();
    frame_.Promote();
}

void Scheduler::ResumeTimed(WaitList<Wait>& list, double now) {
    // Walked out of the list, as for frame waits; new waits go to `incoming`, so `pending`
    // only gets back the waits that have not ended.
    timedScratch_.swap(list.pending);
    for (const Wait& w : timedScratch_) {
        if (!Current(w.root))
            continue;
        if (w.until <= now) {
            Resume(w.handle, w.root);
        } else {
            list.pending.push_back(w);
        }
    }
    timedScratch_.clear();
}

void Scheduler::ResumeDue() {
    // Walked out of the list: a StopAll from inside a routine may clear the list meanwhile.
    frameScratch_.swap(frame_.pending);
    for (const FrameWait& w : frameScratch_) {
        if (Current(w.root))
            Resume(w.handle, w.root);
    }
    frameScratch_.clear();
    ResumeTimed(scaled_, scaledNow_);
    ResumeTimed(unscaled_, unscaledNow_);
    condScratch_.clear();
    std::swap(conditions_, condScratch_);
    for (CondWait& w : condScratch_) {
        if (!Alive(w.root))
            continue;
        if (w.frame < frameNow_ && w.condition()) {
            // The condition is game code: it may have stopped this very routine.
            if (Alive(w.root))
                Resume(w.handle, w.root);
        } else {
            conditions_.push_back(std::move(w));
        }
    }
    condScratch_.clear();
}

}  // namespace engine
