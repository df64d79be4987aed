// Free mode's whole game frame in the real world scene (content::Bootstrap, headless, no
// drawing): the countryside, the horse as the character walking a circle in the meadow, and a
// crowd of the world's own enemies (wolf, boar and fox templates) round it, all within sight
// and chasing it, with projectiles in flight among them. The horse is immortal here, so the
// chase never ends. Target: 200 enemies and 500 projectiles under 1 ms a frame.
//
//     build-release/FreeWorldBench
//
// BM_FreeWorldFrame/E/P   one engine frame with E enemies and P projectiles kept in flight
//                         ("per_enemy": the frame's time divided by E)
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "combat/Status.h"
#include "content/Bootstrap.h"
#include "content/FreeEnemies.h"
#include "content/FreeShots.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "game/Scenes.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.0f / 60;
constexpr float kWalkRadius = 8;  // of the horse's circle, round the meadow's middle
constexpr float kWalkSpeed = 3;
constexpr Vec3 kMiddle{0, 0, 20};

struct FreeWorld {
    FreeWorld(int enemies, int shots) : shots_(shots) {
        engine::ResetAllStatics();
        content::Bootstrap(e);
        e.prefs().SetInt("m", 0);
        e.prefs().SetInt("T", 1);
        e.StartIn(game::Scenes::kMainScene);
        e.Frame(kFrame);
        horse = e.Find("/Horse");
        horse->GetComponent<combat::Status>()->immortal = true;
        // Rings round the horse, 5 to 14 m out: every enemy starts within sight.
        constexpr content::EnemyKind kinds[] = {content::EnemyKind::Wolf, content::EnemyKind::Boar,
                                                content::EnemyKind::Fox};
        for (int i = 0; i < enemies; ++i) {
            const float ring = 5 + static_cast<float>(i % 10);
            const float angle = static_cast<float>(i) * 2.39996f;  // the golden angle
            e.Instantiate(content::FreeEnemies::Template(kinds[i % 3], 3),
                          kMiddle + Vec3{ring * std::cos(angle), 0.05f, ring * std::sin(angle)},
                          engine::Quat{});
        }
        for (int i = 0; i < 60; ++i)
            Frame();
    }
    ~FreeWorld() { engine::ResetAllStatics(); }

    // The horse walks on, the projectiles that ended are fired again, then the frame runs.
    void Frame() {
        t += kFrame;
        const float a = t * kWalkSpeed / kWalkRadius;
        horse->transform().SetPosition(
            kMiddle + Vec3{kWalkRadius * std::cos(a), 0.05f, kWalkRadius * std::sin(a)});
        std::erase_if(flying_, [](const engine::Handle<engine::GameObject>& h) { return !h; });
        while (static_cast<int>(flying_.size()) < shots_) {
            const float angle = static_cast<float>(fired_++) * 2.39996f;
            const Vec3 at = kMiddle + Vec3{20 * std::cos(angle), 1, 20 * std::sin(angle)};
            flying_.emplace_back(
                e.Instantiate(content::FreeShots::FoxFire(), at, engine::Quat::Euler(0, angle, 0)));
        }
        e.Frame(kFrame);
    }

    engine::Engine e;
    engine::GameObject* horse = nullptr;
    float t = 0;

private:
    int shots_;
    int fired_ = 0;
    std::vector<engine::Handle<engine::GameObject>> flying_;
};

void BM_FreeWorldFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    FreeWorld world(enemies, static_cast<int>(state.range(1)));
    for (auto _ : state)
        world.Frame();
    state.counters["enemies"] = enemies;
    state.counters["per_enemy"] = benchmark::Counter(
        enemies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FreeWorldFrame)
    ->Args({0, 0})
    ->Args({50, 500})
    ->Args({200, 500})
    ->Args({800, 500})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
