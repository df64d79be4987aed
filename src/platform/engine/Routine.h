// Timed sequences as C++20 coroutines. A behaviour writes
//
//     engine::Routine Blink() {
//         co_await engine::WaitForSeconds{1.5f};   // scaled game time
//         co_await engine::WaitForSecondsRealtime{0.05f};
//         co_await engine::NextFrame{};
//         co_await OtherRoutine();                 // runs it to its end
//     }
//     ... StartCoroutine(Blink());
//
// and the engine resumes it after Update on the frame its wait ends. A sequence belongs to
// the behaviour that started it and stops when that behaviour's object is deactivated or
// destroyed (its locals are destroyed then, like any stopped coroutine).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Scheduler;
class Component;

struct RoutineRoot {
    std::uint32_t slot = 0;
    std::uint32_t gen = 0;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        RoutineRoot root;
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Frames come from a pool: thousands resumed in one pass sit side by side in memory.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_)
                h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_)
            h_.destroy();
    }

    // Awaiting a routine runs it nested and resumes the caller when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        h_.promise().scheduler = caller.promise().scheduler;
        h_.promise().root = caller.promise().root;
        h_.promise().continuation = caller;
        return h_;
    }
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first frame the condition holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Identifies a started routine so that it can be stopped; stale ids are harmless.
using RoutineId = RoutineRoot;

// Owns the running routines and the waits. Waits are kept in flat lists that one pass per
// frame resumes; liveness is one generation compare in a dense array. A routine stopped while
// its own code runs is destroyed as soon as it yields.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(Component* owner);
    std::size_t RunningCount() const { return running_; }

    // The clocks waits are measured against; the engine sets them when a frame begins.
    void SetClock(std::uint64_t frame, double scaledTime, double unscaledTime);
    // Resumes every routine whose wait ended by the current clocks.
    void ResumeDue();
    void StopAll();

    // Used by the awaitables.
    void WaitScaled(Routine::Handle h, float seconds) {
        scaled_.incoming.push_back({h, h.promise().root, scaledNow_ + seconds});
    }
    void WaitUnscaled(Routine::Handle h, float seconds) {
        unscaled_.incoming.push_back({h, h.promise().root, unscaledNow_ + seconds});
    }
    void WaitFrame(Routine::Handle h) { frame_.incoming.push_back({h, h.promise().root}); }
    void WaitCondition(Routine::Handle h, std::function<bool()> condition);
    void Finished(RoutineRoot root);

private:
    struct Slot {
        Routine::Handle top;
        Component* owner = nullptr;
    };
    struct Wait {
        std::coroutine_handle<> handle;
        RoutineRoot root;
        double until;
    };
    struct FrameWait {
        std::coroutine_handle<> handle;
        RoutineRoot root;
    };
    // A wait never ends on the frame it began: waits made during a frame go to `incoming`
    // and join `pending` when the next frame begins. Entries are small and contiguous because
    // a frame may resume thousands of them.
    template <typename W>
    struct WaitList {
        std::vector<W> incoming, pending;
        void Clear() {
            incoming.clear();
            pending.clear();
        }
        void Promote() {
            if (pending.empty()) {
                pending.swap(incoming);
            } else {
                pending.insert(pending.end(), incoming.begin(), incoming.end());
                incoming.clear();
            }
        }
    };
    struct CondWait {
        std::coroutine_handle<> handle;
        RoutineRoot root;
        std::function<bool()> condition;
        std::uint64_t frame;
    };

    bool Alive(RoutineRoot r) const { return r.slot < gens_.size() && Current(r); }
    // For roots taken from this scheduler's own waits, whose slots always exist.
    bool Current(RoutineRoot r) const { return gens_[r.slot] == r.gen; }
    bool Running(std::uint32_t slot) const;
    // Inline: the resume passes call it once per waiting routine.
    void Resume(std::coroutine_handle<> h, RoutineRoot root) {
        runningStack_.push_back(root.slot);
        h.resume();
        runningStack_.pop_back();
        if (!deferred_.empty())
            ReleaseDeferred();
    }
    void ReleaseDeferred();
    void Release(std::uint32_t slot);
    void ResumeTimed(WaitList<Wait>& list, double now);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> gens_;  // a slot's generation; bumped when it stops
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> runningStack_;  // slots whose code is on the stack
    std::vector<std::uint32_t> deferred_;      // stopped or finished while running
    WaitList<Wait> scaled_, unscaled_;
    WaitList<FrameWait> frame_;
    std::vector<FrameWait> frameScratch_;
    std::vector<Wait> timedScratch_;
    std::vector<CondWait> conditions_, condScratch_;
    double scaledNow_ = 0, unscaledNow_ = 0;
    std::uint64_t frameNow_ = 0;
    std::size_t running_ = 0;
};

inline void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitScaled(h, seconds);
}
inline void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitUnscaled(h, seconds);
}
inline void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitFrame(h);
}

}  // namespace engine
