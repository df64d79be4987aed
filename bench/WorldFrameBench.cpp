// Frames per second of the world scene in the window at 1280 x 720, under Mesa's software
// renderer (llvmpipe), with the time split into the game's frame and the drawing. Needs a
// display; without one it runs itself again under xvfb-run (Debian's xvfb).
//
//     build/WorldFrameBench
//
// BM_GameFrame       the engine's frame of a career level in play (input to end of frame)
// BM_Draw            the scene and the interface drawn and finished (glFinish), no game frame
// BM_WholeFrame      both and the swap: what one frame in the window costs; "fps" is the rate
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "frontend/desktop/Gl.h"
#include "frontend/desktop/ImGuiLayer.h"
#include "frontend/desktop/LayoutFit.h"
#include "frontend/desktop/SceneRenderer.h"
#include "frontend/desktop/UiPainter.h"
#include "frontend/desktop/Window.h"
#include "game/Scenes.h"
#include "ui/Button.h"
#include "ui/Ui.h"

namespace {

using frontend::desktop::LayoutFit;

constexpr float kStep = 1.0f / 60;
constexpr app::WindowSize kSize{1280, 720};

// One window and one career level in play, shared by the benchmarks.
class World {
public:
    static World& Get() {
        static World world;
        return world;
    }
    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }

    // A fresh career level 1, started: the world with its HUD, as a player sees it most of the
    // time. Each benchmark plays well within the level's 90 seconds, so that the clock never
    // runs out and ends the level under it.
    void StartLevel() {
        engine_.reset();
        engine::Engine& engine = engine_.emplace();
        content::Bootstrap(engine);
        engine.prefs().SetInt("m", 1);
        engine.prefs().SetInt("Quest", 1);
        engine.StartIn(game::Scenes::kMainScene);
        ui::Ui& ui = engine.Get<ui::Ui>();
        for (int i = 0; i < 600 && !ui.FindByName<ui::Button>("startok"); ++i)
            engine.Frame(kStep);
        ui.Click("startok");
        for (int i = 0; i < 60; ++i)
            engine.Frame(kStep);
    }
    bool inPlay() const { return engine_->time().timeScale() == 1; }

    void GameFrame() { engine_->Frame(kStep); }
    void Draw() {
        const engine::Vec2 drawable = window_.drawableSize();
        glViewport(0, 0, static_cast<int>(drawable.x), static_cast<int>(drawable.y));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const LayoutFit fit = LayoutFit::For(drawable);
        const engine::Rect area = fit.Area();
        renderer_.Draw(*engine_, {static_cast<int>(area.x),
                                  static_cast<int>(drawable.y - area.y - area.height),
                                  static_cast<int>(area.width), static_cast<int>(area.height)});
        imgui_.BeginFrame();
        painter_->Paint(*engine_, LayoutFit::For(window_.size()));
        imgui_.EndFrame();
        glFinish();
    }
    void Swap() { window_.Swap(); }

private:
    World() {
        if (!window_.Open("Meadow benchmark", kSize, false)) {
            why_ = window_.error();
            return;
        }
        if (!renderer_.Init()) {
            why_ = renderer_.error();
            return;
        }
        if (!imgui_.Init(window_.sdl(), window_.context())) {
            why_ = "Dear ImGui cannot draw in this window";
            return;
        }
        painter_.emplace(imgui_.font());
        StartLevel();
        const char* gl = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        std::printf("renderer: %s; window %d x %d\n", gl ? gl : "?", kSize.width, kSize.height);
        ok_ = true;
    }

    frontend::desktop::Window window_;
    frontend::desktop::SceneRenderer renderer_;
    frontend::desktop::ImGuiLayer imgui_;
    std::optional<frontend::desktop::UiPainter> painter_;
    std::optional<engine::Engine> engine_;
    bool ok_ = false;
    std::string why_;
};

bool Ready(benchmark::State& state) {
    if (World::Get().ok()) {
        World::Get().StartLevel();
        return true;
    }
    state.SkipWithError(("no window: " + World::Get().why()).c_str());
    return false;
}

void BM_GameFrame(benchmark::State& state) {
    if (!Ready(state))
        return;
    for (auto _ : state)
        World::Get().GameFrame();
    if (!World::Get().inPlay())
        state.SkipWithError("the level ended or paused while it was measured");
}
// 50 seconds of game time.
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_Draw(benchmark::State& state) {
    if (!Ready(state))
        return;
    for (auto _ : state)
        World::Get().Draw();
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond);

void BM_WholeFrame(benchmark::State& state) {
    if (!Ready(state))
        return;
    for (auto _ : state) {
        World::Get().GameFrame();
        World::Get().Draw();
        World::Get().Swap();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (!World::Get().inPlay())
        state.SkipWithError("the level ended or paused while it was measured");
}
// 20 seconds of game time.
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1200);

// Without a display, once more under a virtual one; the software renderer either way, as that
// is the figure this benchmark is for.
void EnsureDisplay(int argc, char** argv) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    const char* display = std::getenv("DISPLAY");
    if ((display && *display) || std::getenv("MEADOW_BENCH_UNDER_XVFB"))
        return;
    setenv("MEADOW_BENCH_UNDER_XVFB", "1", 1);
    std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                            const_cast<char*>("-s"),
                            const_cast<char*>("-screen 0 1920x1080x24 -nolisten tcp")};
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
    std::fprintf(stderr, "WorldFrameBench: no display and no xvfb-run\n");
}

}  // namespace

int main(int argc, char** argv) {
    EnsureDisplay(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
