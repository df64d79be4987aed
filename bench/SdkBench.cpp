// What the SDK stand-ins cost a frame: an engine's frame with nothing in it, side by side
// with the same frame carrying the three stand-ins idle (each delivery hands nothing to its
// thread), and carrying them while a banner load is asked for and answered every frame; and
// the one frame in which a single answer falls due, timed alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "sdk/MobileAds.h"
#include "sdk/UserConsent.h"
#include "sdk/VideoAds.h"

namespace {

void AddSdks(engine::Engine& engine) {
    engine.AddSubsystem<sdk::MobileAds>(engine);
    engine.AddSubsystem<sdk::UserConsent>(engine);
    engine.AddSubsystem<sdk::VideoAds>(engine);
}

void BM_FrameWithoutSdks(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state)
        engine.Frame(1.0f / 60);
}

void BM_FrameWithIdleSdks(benchmark::State& state) {
    engine::Engine engine;
    AddSdks(engine);
    for (auto _ : state)
        engine.Frame(1.0f / 60);
}

// Every frame asks for a banner load; each is answered 0.5 s (30 frames) later, so about 30
// are in flight and one is answered per frame once the run is going.
void BM_FrameWithABannerLoadEachFrame(benchmark::State& state) {
    engine::Engine engine;
    AddSdks(engine);
    auto& ads = engine.Get<sdk::MobileAds>();
    std::vector<std::shared_ptr<sdk::BannerView>> views;
    for (auto _ : state) {
        auto view = ads.CreateBanner("unit", sdk::kBannerSize, sdk::AdPosition::Top);
        view->LoadAd(sdk::AdRequest{});
        views.push_back(view);
        if (views.size() > 64) {
            views.front()->Destroy();
            views.erase(views.begin());
        }
        engine.Frame(1.0f / 60);
    }
}

// Each round asks for one banner load and runs the frames before its answer falls due (0.5 s
// later) untimed, then rests a millisecond, as a game's half second of frames gives the SDK
// thread far more time than these frames run back to back do; only the frame that hands the
// answer to the game is timed. The banner is hidden, so that its load raises no impression
// event: that is a new request, and waking the thread for a request costs a few microseconds
// of its own. Beside it, the same rounds without the load: the frame after a rest costs more
// than one in a row, whatever it delivers.
void TimeTheFrameAfterARest(benchmark::State& state, bool answerDue) {
    using Clock = std::chrono::steady_clock;
    constexpr float kFrame = 1.0f / 64;  // exact in binary: the answer falls due in frame 32
    engine::Engine engine;
    AddSdks(engine);
    auto& ads = engine.Get<sdk::MobileAds>();
    for (auto _ : state) {
        bool loaded = false;
        auto view = ads.CreateBanner("unit", sdk::kBannerSize, sdk::AdPosition::Top);
        view->OnBannerAdLoaded = [&loaded] { loaded = true; };
        view->Hide();
        if (answerDue)
            view->LoadAd(sdk::AdRequest{});
        for (int i = 0; i < 31; ++i)
            engine.Frame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto start = Clock::now();
        engine.Frame(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (loaded != answerDue) {
            state.SkipWithError("the answer did not come in the frame it fell due");
            break;
        }
        view->Destroy();
    }
}

void BM_FrameWithAnAnswerDue(benchmark::State& state) {
    TimeTheFrameAfterARest(state, true);
}
void BM_FrameWithNothingDue(benchmark::State& state) {
    TimeTheFrameAfterARest(state, false);
}

}  // namespace

BENCHMARK(BM_FrameWithoutSdks);
BENCHMARK(BM_FrameWithIdleSdks);
BENCHMARK(BM_FrameWithABannerLoadEachFrame);
// Each round rests a millisecond: a fixed number of rounds.
BENCHMARK(BM_FrameWithAnAnswerDue)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK(BM_FrameWithNothingDue)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_MAIN();
