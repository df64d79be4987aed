// Building each menu scene headless: from the load request to the end of the new scene's first
// frame (its builder, every Awake, OnEnable and Start, one Update and drawing pass).
#include <benchmark/benchmark.h>

#include <string>

#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "engine/Statics.h"

namespace {

void LoadMenuScene(benchmark::State& state, const std::string& scene) {
    engine::ResetAllStatics();
    engine::Engine engine;
    content::Bootstrap(engine);
    engine.StartIn("Title");
    engine.Frame(1.0f / 60);
    for (auto _ : state) {
        engine.LoadScene(scene);
        engine.Frame(1.0f / 60);  // the load happens at the end of this frame
        engine.Frame(1.0f / 60);  // the new scene's first frame
    }
}

BENCHMARK_CAPTURE(LoadMenuScene, MainMenu, std::string("MainMenu"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadMenuScene, Modes, std::string("Modes"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadMenuScene, Title, std::string("Title"))->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
