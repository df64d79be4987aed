// Navigation costs on a 100 x 100 m field with 25 rocks: building the mesh, taking it again
// from the meshes kept for the run, and one frame of a crowd of agents walking across it,
// through our agents (a whole engine frame) against the same crowd driven by plain DetourCrowd
// calls on the same mesh. Both crowds start alike and run the same fixed number of steps, so
// they do the same walking.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/Engine.h"
#include "nav/CrowdSetup.h"
#include "nav/NavInput.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavMeshBuilder.h"
#include "nav/NavObstacle.h"
#include "nav/NavSurface.h"
#include "nav/NavWorld.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSteps = 300;  // five seconds of walking per run
constexpr float kSide = 100;

template <typename Box>
void AddBox(engine::Engine& e, Vec3 centre, Vec3 size) {
    auto& go = e.CreateObject("Box");
    go.transform().SetPosition(centre);
    go.AddComponent<Box>().size = size;
}

// The field, its mesh, and where each agent starts and is sent (the same for both crowds).
struct Field {
    explicit Field(int agents) {
        nav::NavSettings settings;
        settings.initialCrowdCapacity = agents;
        world = &e.AddSubsystem<nav::NavWorld>(e, settings);
        AddBox<nav::NavSurface>(e, {0, -0.5f, 0}, {kSide, 1, kSide});
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                const float x = -32 + 16 * static_cast<float>(i);
                const float z = -32 + 16 * static_cast<float>(j);
                AddBox<nav::NavObstacle>(e, {x, 1, z}, {4, 2, 4});
            }
        }
        world->Rebuild();
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> across(-kSide / 2 + 2, kSide / 2 - 2);
        for (int i = 0; i < agents; ++i) {
            starts.push_back(*world->ClosestPoint({across(rng), 0, across(rng)}));
            goals.push_back(*world->ClosestPoint({across(rng), 0, across(rng)}));
        }
    }
    engine::Engine e;
    nav::NavWorld* world = nullptr;
    std::vector<Vec3> starts, goals;
};

// The build itself, every round (a world's Rebuild takes the mesh built before from the same
// boxes, which the next benchmark measures).
void BM_BuildMesh100m(benchmark::State& state) {
    Field field(0);
    for (auto _ : state) {
        auto mesh = nav::BuildNavMesh(nav::NavInput::FromScene(field.e), field.world->settings(),
                                      field.e.log());
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["polys"] = static_cast<double>(field.world->mesh()->polyCount());
}
BENCHMARK(BM_BuildMesh100m)->Unit(benchmark::kMillisecond);

// A Rebuild over the same boxes: they are gathered and compared, and the mesh is taken again.
void BM_RebuildSameBoxes100m(benchmark::State& state) {
    Field field(0);
    for (auto _ : state)
        field.world->Rebuild();
}
BENCHMARK(BM_RebuildSameBoxes100m)->Unit(benchmark::kMicrosecond);

// Both sides run the same crowd sizes and step counts, repeated to see through the noise.
void CrowdSizes(benchmark::internal::Benchmark* b) {
    b->Arg(128)->Arg(500)->Iterations(kSteps)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(
        benchmark::kMicrosecond);
}

// One engine frame with N NavMeshAgent objects walking: hand-over, crowd step, write-back.
void BM_CrowdFrameOurAgents(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Field field(n);
    for (int i = 0; i < n; ++i) {
        auto& go = field.e.CreateObject("Agent");
        go.transform().SetPosition(field.starts[static_cast<std::size_t>(i)]);
        go.AddComponent<nav::NavMeshAgent>().SetDestination(
            field.goals[static_cast<std::size_t>(i)]);
    }
    field.e.Frame(kFrame);  // everyone joins and plans
    for (auto _ : state)
        field.e.Frame(kFrame);
    state.counters["agents"] = field.world->crowdSize();
}
BENCHMARK(BM_CrowdFrameOurAgents)->Apply(CrowdSizes);

// The same crowd on the same mesh, driven directly: one dtCrowd::update per step, positions
// copied out as any user of the crowd must.
void BM_CrowdFrameDetourDirect(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Field field(n);
    const nav::NavMesh& mesh = *field.world->mesh();
    nav::CrowdPtr crowd = nav::MakeCrowd(mesh, n, field.world->settings().maxAgentRadius);
    const dtCrowdAgentParams params = nav::MakeAgentParams(0.5f, 2.0f, 3.5f, 8.0f);
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) {
        const int id = crowd->addAgent(&field.starts[static_cast<std::size_t>(i)].x, &params);
        const auto goal = mesh.Closest(field.goals[static_cast<std::size_t>(i)]);
        crowd->requestMoveTarget(id, goal->poly, &goal->position.x);
        ids.push_back(id);
    }
    std::vector<Vec3> positions(ids.size());
    crowd->update(kFrame, nullptr);  // everyone plans
    for (auto _ : state) {
        crowd->update(kFrame, nullptr);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const float* p = crowd->getAgent(ids[i])->npos;
            positions[i] = {p[0], p[1], p[2]};
        }
        benchmark::DoNotOptimize(positions.data());
    }
    state.counters["agents"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_CrowdFrameDetourDirect)->Apply(CrowdSizes);

}  // namespace

BENCHMARK_MAIN();
