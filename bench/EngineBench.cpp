// Frame-loop costs, each measured side by side with the bare loop it is built on, in the same
// iteration, over the same number of calls:
//   - behaviours with an empty Update against a plain loop of virtual Update calls on the very
//     same behaviours (separately allocated objects, as they are);
//   - sequences waiting one frame, or a timed wait that has ended, against resuming as many
//     bare coroutines (no scheduler, no waits) that do the same work.
// Counters: the ns per call of each side, their ratio, and the calls each side made per
// iteration (equal when both did the same work).
#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;

double Nanoseconds(Clock::duration d) {
    return std::chrono::duration<double, std::nano>(d).count();
}

// Sums the time of two sides over a run and reports them as counters.
struct Pair {
    double engineNs = 0, bareNs = 0;
    std::int64_t engineCalls = 0, bareCalls = 0;

    void Report(benchmark::State& state) const {
        const double calls = static_cast<double>(state.iterations());
        state.counters["engine_ns_per_call"] = engineNs / static_cast<double>(engineCalls);
        state.counters["bare_ns_per_call"] = bareNs / static_cast<double>(bareCalls);
        state.counters["ratio"] = engineNs / bareNs;
        state.counters["engine_calls"] = static_cast<double>(engineCalls) / calls;
        state.counters["bare_calls"] = static_cast<double>(bareCalls) / calls;
    }
};

// Takes the steps each counted since the last call, summed.
template <typename Counter>
std::int64_t TakeSteps(const std::vector<Counter*>& counters) {
    std::int64_t sum = 0;
    for (Counter* c : counters)
        sum += std::exchange(c->steps, 0);
    return sum;
}

struct Empty : engine::Component {
    std::int64_t steps = 0;
    void Update() override { ++steps; }
};

// One frame of N active behaviours whose Update only counts, against a plain loop calling
// Update through the base class on the same N behaviours. No fixed step runs (time scale 0),
// so the frame is the update pass plus the fixed costs of the loop.
void BM_FrameOfEmptyUpdates(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    std::vector<engine::Component*> bare;
    std::vector<Empty*> all;
    for (int i = 0; i < n; ++i) {
        auto& c = e.CreateObject("b").AddComponent<Empty>();
        bare.push_back(&c);
        all.push_back(&c);
    }
    e.time().SetTimeScale(0);
    e.Frame(1.0f / 60);
    TakeSteps(all);
    Pair pair;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        e.Frame(1.0f / 60);
        const auto t1 = Clock::now();
        pair.engineCalls += TakeSteps(all);
        const auto t2 = Clock::now();
        for (engine::Component* c : bare) {
            benchmark::DoNotOptimize(c);  // a call through the vtable, as the engine makes
            c->Update();
        }
        const auto t3 = Clock::now();
        pair.bareCalls += TakeSteps(all);
        pair.engineNs += Nanoseconds(t1 - t0);
        pair.bareNs += Nanoseconds(t3 - t2);
    }
    pair.Report(state);
}
BENCHMARK(BM_FrameOfEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A coroutine with nothing around it: resumed by hand, suspended at every step.
struct BareRoutine {
    struct promise_type {
        BareRoutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareRoutine BareLoop(std::int64_t& steps) {
    for (;;) {
        co_await std::suspend_always{};
        ++steps;
    }
}

struct FrameWaiter : engine::Component {
    std::int64_t steps = 0;
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame{};
            ++steps;
        }
    }
};
struct TimedWaiter : engine::Component {
    std::int64_t steps = 0;
    engine::Routine Loop() {
        for (;;) {
            co_await engine::WaitForSecondsRealtime{0.0f};
            ++steps;
        }
    }
};

// One frame in which N sequences each wake from their wait and wait again, against N bare
// coroutines resumed once each.
template <typename Waiter>
void BM_ResumeSequences(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    auto& go = e.CreateObject("host");
    std::vector<Waiter*> waiters;
    for (int i = 0; i < n; ++i) {
        auto& w = go.AddComponent<Waiter>();
        w.StartCoroutine(w.Loop());
        waiters.push_back(&w);
    }
    std::int64_t bareSteps = 0;
    std::vector<std::coroutine_handle<>> bare;
    for (int i = 0; i < n; ++i) {
        bare.push_back(BareLoop(bareSteps).handle);
        bare.back().resume();  // to its first suspension, as StartCoroutine runs it
    }
    e.time().SetTimeScale(0);
    e.Frame(1.0f / 60);
    TakeSteps(waiters);
    bareSteps = 0;
    Pair pair;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        e.Frame(1.0f / 60);
        const auto t1 = Clock::now();
        for (std::coroutine_handle<> h : bare)
            h.resume();
        const auto t2 = Clock::now();
        pair.engineCalls += TakeSteps(waiters);
        pair.bareCalls += std::exchange(bareSteps, 0);
        pair.engineNs += Nanoseconds(t1 - t0);
        pair.bareNs += Nanoseconds(t2 - t1);
    }
    pair.Report(state);
    for (std::coroutine_handle<> h : bare)
        h.destroy();
}
BENCHMARK(BM_ResumeSequences<FrameWaiter>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResumeSequences<TimedWaiter>)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
