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
    for (int i = 0; i < n; ++i)
        e.CreateObject("b").AddComponent<Empty>();
    e.time().SetTimeScale(0);
    e.Frame(1.0f / 60);
    for (auto _ : state)
        e.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct FrameWaiter : engine::Component {
    engine::Routine Loop() {
        for (;;)
            co_await engine::NextFrame{};
    }
};
struct TimedWaiter : engine::Component {
    engine::Routine Loop() {
        for (;;)
            co_await engine::WaitForSecondsRealtime{0.0f};
    }
};

// One frame in which N sequences each wake from their wait and wait again.
template <typename Waiter>
void BM_ResumeSequences(benchmark::State& state) {
    engine::Engine e;
    const int n = static_cast<int>(state.range(0));
    auto& go = e.CreateObject("host");
    for (int i = 0; i < n; ++i) {
        auto& w = go.AddComponent<Waiter>();
        w.StartCoroutine(w.Loop());
    }
    e.time().SetTimeScale(0);
    e.Frame(1.0f / 60);
    for (auto _ : state)
        e.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ResumeSequences<FrameWaiter>)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResumeSequences<TimedWaiter>)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
