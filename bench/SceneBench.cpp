// Building each scene headless: the time from the load request to the end of the first frame of
// the new scene (the frame that applies the load, which also unloads the old scene, and the
// new scene's first frame, where its start steps run). Targets: "MainScene" with a level
// under 5 ms, in free mode (the open world, its enemies and the character's HUD) under 20 ms,
// every menu scene under 2 ms. The world's navigation mesh is built at the first
// visit of a run only (the first round here; bench/NavBench.cpp times a build), so the figure
// for "MainScene" is that of every later visit.
#include <benchmark/benchmark.h>

#include <string>

#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "game/Scenes.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct SaveSetting {
    int mode;
    int level;
};

void LoadScene(benchmark::State& state, std::string_view scene, SaveSetting save) {
    engine::ResetAllStatics();
    engine::Engine engine;
    content::Bootstrap(engine);
    engine.prefs().SetInt("m", save.mode);
    engine.prefs().SetInt(save.mode == 3 ? "Quest1" : "Quest", save.level);
    engine.prefs().SetInt("T", 1);
    engine.StartIn(game::Scenes::kTitle);
    engine.Frame(kFrame);
    for (auto _ : state) {
        engine.LoadScene(scene);
        engine.Frame(kFrame);  // the load is applied at the end of this frame
        engine.Frame(kFrame);  // the new scene's first frame
        state.PauseTiming();
        if (engine.activeScene() != scene) {
            state.SkipWithError(("the scene did not load: " + engine.activeScene()).c_str());
            break;
        }
        // The loading screen's own load of the world ends first, so that it cannot land later.
        for (int i = 0; i < 600 && engine.activeScene() == game::Scenes::kLoading; ++i)
            engine.Frame(kFrame);
        // Back to a small scene, so that every round builds the scene afresh.
        engine.LoadScene(game::Scenes::kTitle);
        engine.Frame(kFrame);
        state.ResumeTiming();
    }
    engine::ResetAllStatics();
}

void BM_MainMenu(benchmark::State& s) {
    LoadScene(s, game::Scenes::kMainMenu, {0, 0});
}
void BM_Modes(benchmark::State& s) {
    LoadScene(s, game::Scenes::kModes, {0, 0});
}
void BM_InAppPurchase(benchmark::State& s) {
    LoadScene(s, game::Scenes::kInAppPurchase, {1, 0});
}
void BM_Loading(benchmark::State& s) {
    LoadScene(s, game::Scenes::kLoading, {1, 4});
}
void BM_Title(benchmark::State& s) {
    LoadScene(s, game::Scenes::kTitle, {0, 0});
}
void BM_MainSceneCareerLevel4(benchmark::State& s) {
    LoadScene(s, game::Scenes::kMainScene, {1, 4});
}
void BM_MainSceneRaceLevel2(benchmark::State& s) {
    LoadScene(s, game::Scenes::kMainScene, {3, 2});
}
void BM_MainSceneFreeMode(benchmark::State& s) {
    LoadScene(s, game::Scenes::kMainScene, {0, 0});
}

}  // namespace

BENCHMARK(BM_MainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InAppPurchase)->Unit(benchmark::kMillisecond);
// Each round also waits for its load of the world, untimed: a fixed number of rounds.
BENCHMARK(BM_Loading)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Title)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainSceneCareerLevel4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainSceneRaceLevel2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainSceneFreeMode)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
