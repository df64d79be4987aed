// A window on a virtual display with the scene renderer, a camera at (0, 0, -6) looking along
// +z, boxes wearing textures, and the framebuffer read back after a draw, for the renderer's
// cases drawn in the test's own process.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "VirtualDisplay.h"
#include "engine/Engine.h"
#include "frontend/desktop/Gl.h"
#include "frontend/desktop/SceneRenderer.h"
#include "frontend/desktop/Window.h"
#include "graphics/Camera.h"
#include "graphics/Cameras.h"
#include "graphics/Material.h"
#include "graphics/MeshFilter.h"
#include "graphics/MeshRenderer.h"
#include "graphics/Primitives.h"

namespace frontend::desktop::testing {

constexpr int kWidth = 480, kHeight = 200;
// The colour every box's material has of its own: a texture must replace it.
constexpr engine::Color kMaterialColour{0.5f, 0.5f, 0.5f, 1};

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class RenderFixture : public ::testing::Test {
protected:
    std::unique_ptr<VirtualDisplay> display;
    Window window;
    SceneRenderer renderer;
    engine::Engine e;
    graphics::Camera* camera = nullptr;
    std::vector<std::uint8_t> pixels;

    void SetUp() override {
        display = std::make_unique<VirtualDisplay>();
        if (display->display().empty())
            GTEST_SKIP() << "Xvfb cannot start here (is the xvfb package installed?); the "
                            "renderer is not tested";
        setenv("DISPLAY", display->display().c_str(), 1);
        ASSERT_TRUE(window.Open("textures", {kWidth, kHeight}, false)) << window.error();
        ASSERT_TRUE(renderer.Init()) << renderer.error();
        e.AddSubsystem<graphics::Cameras>();
        engine::GameObject& eye = e.CreateObject("Camera");
        eye.transform().SetPosition({0, 0, -6});
        camera = &eye.AddComponent<graphics::Camera>();
    }

    // A box of the plain material colour wearing `texture`, its front face towards the camera.
    engine::Vec3 Box(const std::string& texture, float x, float side = 1.5f) {
        engine::GameObject& box = e.CreateObject(texture);
        box.transform().SetPosition({x, 0, 0});
        box.AddComponent<graphics::MeshFilter>().mesh =
            graphics::Primitives::Box({side, side, side});
        auto material = std::make_shared<graphics::Material>(
            graphics::Material{texture, kMaterialColour, texture, ""});
        box.AddComponent<graphics::MeshRenderer>().SetMaterial(material);
        return {x, 0, -side / 2};
    }

    void Render() {
        renderer.Draw(e, {0, 0, kWidth, kHeight});
        glFinish();
        pixels.assign(static_cast<std::size_t>(kWidth * kHeight * 3), 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    }

    // The framebuffer's pixel, x and y from the top left as the camera counts them.
    Rgb At(int px, int py) const {
        const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - py) * kWidth + px) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // The pixels of the square of half size `half` around where `world` shows on screen, as
    // `seen` (the main camera by default) maps it.
    std::vector<Rgb> Around(engine::Vec3 world, int half,
                            const graphics::Camera* seen = nullptr) const {
        const engine::Vec3 s = (seen ? seen : camera)->WorldToScreenPoint(world, {kWidth, kHeight});
        std::vector<Rgb> out;
        for (int y = static_cast<int>(s.y) - half; y <= static_cast<int>(s.y) + half; ++y)
            for (int x = static_cast<int>(s.x) - half; x <= static_cast<int>(s.x) + half; ++x)
                out.push_back(At(x, y));
        return out;
    }
    static Rgb Mean(const std::vector<Rgb>& patch) {
        Rgb m{0, 0, 0};
        for (const Rgb& p : patch) {
            m.r += p.r;
            m.g += p.g;
            m.b += p.b;
        }
        const int n = static_cast<int>(patch.size());
        return {m.r / n, m.g / n, m.b / n};
    }
};

}  // namespace frontend::desktop::testing
