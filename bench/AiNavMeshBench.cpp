// What free mode's enemies cost as a crowd: 50, 200 and 800 of them on a 160 m field, all
// chasing one character that walks a circle in its middle (they start around it, within
// sight). Two measures per crowd size, both reported per enemy ("per_enemy", seconds):
//   - the enemies' own frame step alone (their Update, one after another), and
//   - a whole engine frame: that step, the navigation crowd, physics and the routines.
// Shots are real copies of a projectile template that go away after a second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "combat/AiNavMesh.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "kit/BulletStatus.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavSurface.h"
#include "nav/NavWorld.h"
#include "physics/CapsuleCollider.h"
#include "physics/CharacterController.h"
#include "physics/PhysicsWorld.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.0f / 60;
constexpr float kSide = 160;
constexpr float kWalkRadius = 8;  // of the character's circle
constexpr float kWalkSpeed = 3;

struct Crowd {
    explicit Crowd(int enemies) {
        engine::ResetAllStatics();
        e.AddSubsystem<physics::PhysicsWorld>(e);
        nav::NavSettings settings;
        settings.initialCrowdCapacity = enemies;
        auto& navWorld = e.AddSubsystem<nav::NavWorld>(e, settings);
        auto& ground = e.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<nav::NavSurface>().size = {kSide, 1, kSide};
        navWorld.Rebuild();

        player = &e.CreateObject("Player");
        player->SetTag("Player");
        player->transform().SetPosition({kWalkRadius, 0, 0});
        player->AddComponent<physics::CapsuleCollider>();

        const engine::TemplateRef bolt = engine::MakeTemplate("Bolt", [](engine::GameObject& go) {
            go.AddComponent<kit::BulletStatus>();
            go.engine().Destroy(&go, 1.0f);
        });
        // Rings around the character, 5 to 14 m out: every enemy starts within sight.
        for (int i = 0; i < enemies; ++i) {
            const float ring = 5 + static_cast<float>(i % 10);
            const float angle = static_cast<float>(i) * 2.39996f;  // the golden angle
            auto& go = e.CreateObject("Wolf");
            go.transform().SetPosition({ring * std::cos(angle), 0, ring * std::sin(angle)});
            go.AddComponent<combat::Status>();
            go.AddComponent<nav::NavMeshAgent>();
            go.AddComponent<physics::CharacterController>();
            ais.push_back(&go.AddComponentWith<combat::AiNavMesh>(
                [&](combat::AiNavMesh& ai) { ai.bulletPrefab = bolt; }));
        }
        for (int i = 0; i < 60; ++i)
            Frame();
    }
    ~Crowd() { engine::ResetAllStatics(); }

    // The character walks on, then the frame runs.
    void Frame() {
        t += kFrame;
        const float a = t * kWalkSpeed / kWalkRadius;
        player->transform().SetPosition({kWalkRadius * std::cos(a), 0, kWalkRadius * std::sin(a)});
        e.Frame(kFrame);
    }

    engine::Engine e;
    engine::GameObject* player = nullptr;
    std::vector<combat::AiNavMesh*> ais;
    float t = 0;
};

void PerEnemy(benchmark::State& state, int enemies) {
    state.counters["enemies"] = enemies;
    state.counters["per_enemy"] = benchmark::Counter(
        enemies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ChasingEnemiesUpdate(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Crowd crowd(enemies);
    for (auto _ : state) {
        for (combat::AiNavMesh* ai : crowd.ais)
            ai->Update();
    }
    PerEnemy(state, enemies);
}
BENCHMARK(BM_ChasingEnemiesUpdate)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_ChasingEnemiesFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Crowd crowd(enemies);
    for (auto _ : state)
        crowd.Frame();
    PerEnemy(state, enemies);
}
BENCHMARK(BM_ChasingEnemiesFrame)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
