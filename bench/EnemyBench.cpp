// What one standing enemy costs a frame: the world scene at the first hunting level (four
// wolves, the horse at the start, out of their sight), each round running one wolf's Update,
// which for a wolf that does not hunt is its character controller's move with no motion: the
// shape queries that keep it on the ground. The wolves take turns, so each round is one wolf's
// frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "combat/EnemyChase.h"
#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "game/Mode.h"
#include "game/PrefKeys.h"
#include "game/Scenes.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFourWolfHunt = 3;  // the level number as the save holds it

void BM_StandingWolfFrame(benchmark::State& state) {
    engine::ResetAllStatics();
    engine::Engine engine;
    content::Bootstrap(engine);
    game::WriteMode(engine.prefs(), game::Mode::Career);
    engine.prefs().SetInt(game::Keys::Quest, kFourWolfHunt);
    engine.prefs().SetInt(game::Keys::T, 1);
    engine.StartIn(game::Scenes::kMainScene);
    for (int i = 0; i < 30; ++i)
        engine.Frame(kFrame);
    std::vector<combat::EnemyChase*> wolves = engine.FindObjectsOfType<combat::EnemyChase>();
    if (wolves.empty()) {
        state.SkipWithError("the hunting level has no wolves");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        wolves[next]->Update();
        next = (next + 1) % wolves.size();
    }
    state.counters["wolves"] = static_cast<double>(wolves.size());
    engine::ResetAllStatics();
}

}  // namespace

BENCHMARK(BM_StandingWolfFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
