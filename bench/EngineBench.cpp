// Frame-loop costs: behaviours with an empty Update, and waiting sequences resumed at once.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

struct Empty : engine::Component {
    void Update() override {}
};

// One frame of N active behaviours whose Update does nothing. No fixed step runs
// (time scale 0), so the frame is the update pass plus the fixed costs of the loop.
void BM_FrameOfEmptyUpdates(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) e.CreateObject("b").AddComponent<Empty>();
    e.time().SetTimeScale(0);
    e.Frame(1.0f / 60);
    for (auto _ : state) e.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Waiter : engine::Component {
    engine::Routine Loop() {
        for (;;) co_await engine::NextFrame{};
    }
};

// One frame in which N sequences each wake from a one-frame wait and wait again.
void BM_ResumeWaitingSequences(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    auto& go = e.CreateObject("host");
    for (int i = 0; i < n; ++i) {
        auto& w = go.AddComponent<Waiter>();
        w.StartCoroutine(w.Loop());
    }
    e.time().SetTimeScale(0);
    e.Frame(1.0f / 60);
    for (auto _ : state) e.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ResumeWaitingSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same with timed waits that all end in this frame.
struct TimedWaiter : engine::Component {
    engine::Routine Loop() {
        for (;;) co_await engine::WaitForSecondsRealtime{0.0f};
    }
};
void BM_ResumeTimedSequences(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    auto& go = e.CreateObject("host");
    for (int i = 0; i < n; ++i) {
        auto& w = go.AddComponent<TimedWaiter>();
        w.StartCoroutine(w.Loop());
    }
    e.time().SetTimeScale(0);
    e.Frame(1.0f / 60);
    for (auto _ : state) e.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ResumeTimedSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
