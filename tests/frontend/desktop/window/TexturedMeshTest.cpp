// The renderer paints the materials' textures: boxes of one material colour each wearing a
// different coat come out in the coats' colours, and the grey's dapples show as two tones. Drawn
// in this process into a window on a virtual display, and read back from the framebuffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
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
namespace {

constexpr int kWidth = 480, kHeight = 200;
// The colour every box's material has of its own: the coats must replace it.
constexpr engine::Color kMaterialColour{0.5f, 0.5f, 0.5f, 1};

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class TexturedMeshes : public ::testing::Test {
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
    engine::Vec3 Box(const std::string& texture, float x) {
        engine::GameObject& box = e.CreateObject(texture);
        box.transform().SetPosition({x, 0, 0});
        box.AddComponent<graphics::MeshFilter>().mesh =
            graphics::Primitives::Box({1.5f, 1.5f, 1.5f});
        auto material = std::make_shared<graphics::Material>(
            graphics::Material{texture, kMaterialColour, texture, ""});
        box.AddComponent<graphics::MeshRenderer>().SetMaterial(material);
        return {x, 0, -0.75f};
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
    // The pixels of the square of half size `half` around where `world` shows on screen.
    std::vector<Rgb> Around(engine::Vec3 world, int half) const {
        const engine::Vec3 s = camera->WorldToScreenPoint(world, {kWidth, kHeight});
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

TEST_F(TexturedMeshes, ABlackAndAPalominoCoatDrawInTheirColoursNotTheMaterials) {
    const engine::Vec3 black = Box("coat_black", -2.2f);
    const engine::Vec3 palomino = Box("coat_palomino", 2.2f);
    const engine::Vec3 plain = Box("", 0);
    Render();
    const Rgb b = Mean(Around(black, 8)), p = Mean(Around(palomino, 8)), m = Mean(Around(plain, 8));
    // The untextured box shows the grey material colour, lit: every channel alike.
    EXPECT_GT(m.Sum(), 120);
    EXPECT_LT(std::abs(m.r - m.b), 12);
    // Black is far darker than the grey material it wears.
    EXPECT_LT(b.Sum(), m.Sum() / 3) << b.r << " " << b.g << " " << b.b;
    // Palomino is a golden yellow: red over green over blue, and brighter than black.
    EXPECT_GT(p.r, p.g + 8) << p.r << " " << p.g << " " << p.b;
    EXPECT_GT(p.g, p.b + 15) << p.r << " " << p.g << " " << p.b;
    EXPECT_GT(p.Sum(), b.Sum() * 4);
}

struct PatternCase {
    std::string texture;
    bool patterned;  // whether its face shows two tones
    friend void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.texture; }
};

class TexturedPatterns : public TexturedMeshes,
                         public ::testing::WithParamInterface<PatternCase> {};

// A patterned texture's face holds pixels clearly paler than others (the grey's dapples, the
// checks, the weave's ribs, the saddle's band and seams); a plain one is of one tone.
TEST_P(TexturedPatterns, APatternShowsAsTwoTonesAcrossTheFace) {
    const engine::Vec3 face = Box(GetParam().texture, 0);
    Render();
    int lo = 1000, hi = 0;
    for (const Rgb& p : Around(face, 18)) {
        lo = std::min(lo, p.Sum());
        hi = std::max(hi, p.Sum());
    }
    if (GetParam().patterned) {
        EXPECT_GT(hi - lo, 25);
    } else {
        EXPECT_LT(hi - lo, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, TexturedPatterns,
    ::testing::Values(PatternCase{"coat_grey", true}, PatternCase{"outfit_check", true},
                      PatternCase{"outfit_denim", true}, PatternCase{"saddle_brown", true},
                      PatternCase{"scarf_red", true}, PatternCase{"coat_black", false},
                      PatternCase{"coat_palomino", false}, PatternCase{"", false}));

}  // namespace
}  // namespace frontend::desktop::testing
