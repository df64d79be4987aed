// Widget look-ups by name in a world-sized scene: the registry of widgets that are on (what
// click, type and tap use) against a walk of the whole scene in draw order (Scope::Any, what
// every look-up did before the registry).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Ui.h"

namespace {

// `objects` plain world objects in small trees, and a canvas of 40 buttons made last.
struct World {
    engine::Engine e;
    ui::Ui& ui = e.AddSubsystem<ui::Ui>(e);

    explicit World(int objects) {
        for (int i = 0; i < objects; i += 4) {
            engine::GameObject& root = e.CreateObject("Rock" + std::to_string(i));
            for (int c = 1; c < 4; ++c)
                e.CreateObject("Part", &root.transform());
        }
        engine::GameObject& canvas = e.CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>();
        for (int b = 0; b < 40; ++b)
            e.CreateObject("Button" + std::to_string(b), &canvas.transform())
                .AddComponent<ui::Button>();
    }
};

void LookUp(benchmark::State& state, ui::Scope scope) {
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.ui.FindByName<ui::Button>("Canvas/Button39", scope));
    }
}

void BM_FindButtonInRegistry(benchmark::State& state) {
    LookUp(state, ui::Scope::Visible);
}
void BM_FindButtonByWalkingTheScene(benchmark::State& state) {
    LookUp(state, ui::Scope::Any);
}

BENCHMARK(BM_FindButtonInRegistry)->Arg(1000)->Arg(10000);
BENCHMARK(BM_FindButtonByWalkingTheScene)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
