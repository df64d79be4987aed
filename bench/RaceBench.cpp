// The race and destroy content, headless. Targets: the frame that shatters a prop of 2,000
// triangles under 2 ms; a race level with four opponents played at above 200 game seconds per
// wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "career/TriangleExplosion.h"
#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "flow/GUIFunctions.h"
#include "game/Scenes.h"
#include "graphics/MeshFilter.h"
#include "graphics/MeshRenderer.h"
#include "input/VirtualJoystick.h"
#include "physics/BoxCollider.h"

namespace {

constexpr float kFrame = 1.0f / 60;
using Clock = std::chrono::steady_clock;

// A grid of `cells` x `cells` quads, two triangles each, with normals and texture coordinates.
graphics::MeshRef Grid(int cells) {
    auto mesh = std::make_shared<graphics::Mesh>("Grid");
    std::vector<engine::Vec3> positions, normals;
    std::vector<engine::Vec2> uv;
    const int side = cells + 1;
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            positions.push_back({static_cast<float>(x) / cells, 0, static_cast<float>(z) / cells});
            normals.push_back({0, 1, 0});
            uv.push_back({static_cast<float>(x) / cells, static_cast<float>(z) / cells});
        }
    }
    std::vector<std::uint32_t> triangles;
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const auto i = static_cast<std::uint32_t>(z * side + x);
            const auto up = i + static_cast<std::uint32_t>(side);
            triangles.insert(triangles.end(), {i, up, i + 1, i + 1, up, up + 1});
        }
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::size_t Pieces(const engine::Engine& engine) {
    return engine.FindObjectsOfType<graphics::MeshFilter>().size() - 1;
}

// Each round: a fresh world with one prop of 2,000 triangles (the first 1,000 quads of a 40 x 40
// grid), its shatter started; only the frame that makes the pieces is timed.
void BM_ShatterProp2000Triangles(benchmark::State& state) {
    const graphics::MeshRef mesh = [] {
        auto grid = std::make_shared<graphics::Mesh>(*Grid(40));
        auto triangles = grid->GetTriangles(0);
        triangles.resize(2000 * 3);
        grid->SetTriangles(std::move(triangles));
        return graphics::MeshRef(grid);
    }();
    for (auto _ : state) {
        engine::ResetAllStatics();
        engine::Engine engine;
        content::AddPlatformSubsystems(engine);
        engine::GameObject& prop = engine.CreateObject("TriangleExplosion");
        prop.AddComponent<graphics::MeshFilter>().mesh = mesh;
        prop.AddComponent<graphics::MeshRenderer>();
        prop.AddComponent<physics::BoxCollider>().SetIsTrigger(true);
        auto& shatter = prop.AddComponent<career::TriangleExplosion>();
        shatter.StartCoroutine(shatter.SplitMesh(true));
        double seconds = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const auto start = Clock::now();
            engine.Frame(kFrame);
            const auto end = Clock::now();
            if (engine.FindObjectsOfType<graphics::MeshFilter>().size() > 1) {
                seconds = std::chrono::duration<double>(end - start).count();
                break;
            }
        }
        if (seconds == 0) {
            state.SkipWithError("the prop did not split");
            break;
        }
        state.counters["pieces"] = static_cast<double>(Pieces(engine));
        state.SetIterationTime(seconds);
    }
    engine::ResetAllStatics();
}

// A whole race level 5 (four opponents), from the start panel's OK to the success popup: the
// horse runs straight up the course on the joystick, into the start line, through the
// countdown and over the finish. Game seconds per wall second over the whole race.
void BM_RaceLevelFourOpponents(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::ResetAllStatics();
        engine::Engine engine;
        content::Bootstrap(engine);
        engine.prefs().SetInt("m", 3);
        engine.prefs().SetInt("Quest1", 5);
        engine.prefs().SetInt("T", 1);
        engine.StartIn(game::Scenes::kMainScene);
        for (int i = 0; i < 200 && !engine.Find("startinfo"); ++i)
            engine.Frame(kFrame);
        flow::GUIFunctions* gui = flow::GUIFunctions::Instance->get();
        if (!gui || !engine.Find("startinfo")) {
            state.SkipWithError("the start panel did not open");
            break;
        }
        gui->startok();
        input::VirtualJoystick* stick = gui->joystickk.get();
        state.ResumeTiming();
        const auto start = Clock::now();
        int frames = 0;
        while (!engine.Find("scuccessPopup") && !engine.Find("failPopup") && frames < 60 * 60) {
            if (stick)
                stick->Hold(0, 1);
            engine.Frame(kFrame);
            ++frames;
        }
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        gameSeconds += frames * static_cast<double>(kFrame);
        state.PauseTiming();
        if (!engine.Find("scuccessPopup")) {
            state.SkipWithError("the horse did not win the race");
            break;
        }
        state.ResumeTiming();
    }
    engine::ResetAllStatics();
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}

}  // namespace

BENCHMARK(BM_ShatterProp2000Triangles)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceLevelFourOpponents)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
