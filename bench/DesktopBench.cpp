// The window's per-frame work that needs no graphics card: finding the blob shadows of the
// world, painting the HUD into ImGui's draw lists, and encoding a screenshot.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstdint>
#include <vector>

#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "frontend/desktop/BlobShadows.h"
#include "frontend/desktop/LayoutFit.h"
#include "frontend/desktop/PngWriter.h"
#include "frontend/desktop/UiPainter.h"
#include "game/Scenes.h"

namespace {

// The placeholder world, a few frames in.
struct World {
    engine::Engine engine;
    World() {
        content::Bootstrap(engine);
        engine.StartIn(game::Scenes::kMainScene);
        for (int i = 0; i < 3; ++i)
            engine.Frame(1.0f / 60);
    }
};

void BM_FindBlobShadows(benchmark::State& state) {
    World world;
    for (auto _ : state)
        benchmark::DoNotOptimize(frontend::desktop::FindBlobShadows(world.engine));
}
BENCHMARK(BM_FindBlobShadows);

// The world gets no Frame inside the loop, so each pass paints the same state and only the painter
// and ImGui's own frame are timed.
void BM_PaintHud(benchmark::State& state) {
    World world;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // A null name keeps ImGui from reading or writing its settings file, so no layout carries over
    // between runs.
    io.IniFilename = nullptr;
    io.DisplaySize = {1920, 1080};
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // No renderer backend is set up here, so asking for the pixels is what builds the font atlas;
    // it has to come before the first NewFrame.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    frontend::desktop::UiPainter painter(nullptr);
    const auto fit = frontend::desktop::LayoutFit::For({1920, 1080});
    for (auto _ : state) {
        ImGui::NewFrame();
        painter.Paint(world.engine, fit);
        ImGui::Render();
        // Draw data is valid from Render until the next NewFrame, so it is read here.
        benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
    }
    ImGui::DestroyContext();
}
BENCHMARK(BM_PaintHud);

void BM_EncodeScreenshot(benchmark::State& state) {
    const int width = 1280, height = 720;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3));
    // The values wrap at 256: byte 8 is 248, byte 9 is 279 - 256 = 23.
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<std::uint8_t>(i * 31);
    for (auto _ : state)
        benchmark::DoNotOptimize(frontend::desktop::EncodePng(width, height, rgb).size());
    // Throughput counts the raw pixels going in, not the PNG coming out: 1280 * 720 * 3 =
    // 2,764,800 bytes per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(rgb.size()));
}
BENCHMARK(BM_EncodeScreenshot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
