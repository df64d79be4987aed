// The figures from their skeletons: generating a horse's skin and an animal's figure, putting a
// dressed horse with its rider into a scene (bones, skin, tack and rider), and bending a horse's
// skin and a running wolf's on their bones, which the window does for every skinned renderer
// every frame. Target:
// generating a figure under 2 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "animation/GaitRig.h"
#include "content/CreatureFigures.h"
#include "content/HorseFigure.h"
#include "content/HorseLooks.h"
#include "content/WorldLook.h"
#include "engine/Engine.h"
#include "graphics/SkinnedMeshRenderer.h"

namespace {

void BM_HorseSkin(benchmark::State& state) {
    const content::Skeleton skeleton = content::HorseSkeleton(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(content::HorseSkin(skeleton, 1));
}
BENCHMARK(BM_HorseSkin)->Unit(benchmark::kMicrosecond);

void BM_WolfFigure(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(content::WolfFigure());
}
BENCHMARK(BM_WolfFigure)->Unit(benchmark::kMicrosecond);

// One horse with its saddle, mane, tail and rider, as the shop's display model has them.
void BM_DressedHorseInAScene(benchmark::State& state) {
    const engine::TemplateRef figure = content::HorseFigureTemplate();
    const graphics::MaterialRef coat = content::PlainMaterial("Coat", {0.5f, 0.3f, 0.2f, 1});
    for (auto _ : state) {
        engine::Engine engine;
        engine::GameObject& horse = engine.CreateObject("Horse");
        content::AttachHorseFigure(horse, figure, 1, coat);
        content::DressedHorse dressed = content::AddTack(horse, coat);
        engine::GameObject& rider = engine.CreateObject("Rider", &horse.transform());
        content::AddRiderClothes(rider, dressed);
        benchmark::DoNotOptimize(dressed.mane);
    }
}
BENCHMARK(BM_DressedHorseInAScene)->Unit(benchmark::kMicrosecond);

// The skin of `body` bent on its bones, once a round.
void BendOnItsBones(benchmark::State& state, const graphics::SkinnedMeshRenderer& body) {
    std::vector<engine::Vec3> world;
    for (auto _ : state) {
        body.Skin(world);
        benchmark::DoNotOptimize(world.data());
    }
    state.counters["vertices"] = static_cast<double>(world.size());
}

// A galloping horse's body bent on its bones, once.
void BM_SkinAHorse(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject& horse = engine.CreateObject("Horse");
    engine::GameObject& figure =
        content::AttachHorseFigure(horse, content::HorseFigureTemplate(), 1,
                                   content::PlainMaterial("Coat", {0.5f, 0.3f, 0.2f, 1}));
    for (int i = 0; i < 30; ++i) {
        horse.transform().SetPosition({0, 0, 14.0f * static_cast<float>(i) / 60});
        engine.Frame(1.0f / 60);
    }
    const auto* body = figure.GetComponentInChildren<graphics::SkinnedMeshRenderer>();
    BendOnItsBones(state, *body);
}
BENCHMARK(BM_SkinAHorse)->Unit(benchmark::kMicrosecond);

// A running wolf's body bent on its bones, once: what each animal in sight costs the window.
void BM_SkinAWolf(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject& wolf = engine.CreateObject("Wolf");
    const graphics::MaterialRef fur = content::PlainMaterial("Fur", {0.5f, 0.5f, 0.5f, 1});
    engine::GameObject& figure =
        content::AttachCreatureFigure(wolf, content::WolfFigure(), {fur, fur});
    auto* body = figure.GetComponentInChildren<graphics::SkinnedMeshRenderer>();
    for (int i = 0; i < 30; ++i) {
        wolf.transform().SetPosition({0, 0, 5.0f * static_cast<float>(i) / 60});
        engine.Frame(1.0f / 60);
        body->drawnFrame = engine.time().frameCount();
    }
    BendOnItsBones(state, *body);
}
BENCHMARK(BM_SkinAWolf)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
