// An interstitial in a real window under a virtual X server: the overlay draws it over the
// game, and a click of the X server's mouse on its close button closes it through the SDK,
// while the game's button under the close button hears nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VirtualDisplay.h"
#include "engine/Engine.h"
#include "frontend/desktop/AdOverlay.h"
#include "frontend/desktop/DesktopInput.h"
#include "frontend/desktop/Gl.h"
#include "frontend/desktop/ImGuiLayer.h"
#include "frontend/desktop/LayoutFit.h"
#include "frontend/desktop/Window.h"
#include "input/Input.h"
#include "sdk/MobileAds.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Ui.h"

namespace frontend::desktop::testing {
namespace {

// The game's backdrop in this test: a green the ad's slate cannot be mistaken for.
constexpr float kGrass[3] = {0.2f, 0.6f, 0.2f};

struct Rgb {
    int r, g, b;
};

class AdWindow : public ::testing::TestWithParam<app::WindowSize>, protected SceneRunner {
protected:
    std::unique_ptr<VirtualDisplay> x;
    std::optional<Window> window;
    std::optional<ImGuiLayer> imgui;

    input::Input& in = e.AddSubsystem<input::Input>(e);
    ui::Ui& widgets = e.AddSubsystem<ui::Ui>(e);
    sdk::MobileAds& ads = e.AddSubsystem<sdk::MobileAds>(e);
    engine::GameObject& canvas = e.CreateObject("Canvas");
    ui::Button& underClose =
        e.CreateObject("UnderClose", &canvas.transform()).AddComponent<ui::Button>();
    DesktopInput input{e};
    AdOverlay overlay{e};
    int gameClicks = 0;

    void SetUp() override {
        x = std::make_unique<VirtualDisplay>();
        if (x->display().empty())
            GTEST_SKIP() << "Xvfb cannot start here (is the xvfb package installed?)";
        setenv("DISPLAY", x->display().c_str(), 1);
        window.emplace();
        ASSERT_TRUE(window->Open("Meadow", GetParam(), false)) << window->error();
        imgui.emplace();
        ASSERT_TRUE(imgui->Init(window->sdl(), window->context()));
        canvas.AddComponent<ui::Canvas>();
        underClose.rect = {1160, 0, 120, 120};
        underClose.onClick.AddListener(ui::kNoOwner, [this] { ++gameClicks; });
    }
    void TearDown() override {
        imgui.reset();
        window.reset();
    }

    LayoutFit Fit() const { return LayoutFit::For(window->size()); }

    // One frame as the front end runs it: events to the overlay first and the rest to the
    // game's input, the game's frame, then the game's backdrop with the ads over it.
    void Frame() {
        Step();
        Draw();
        window->Swap();
    }
    void Step() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            imgui->ProcessEvent(event);
            if (!overlay.Handle(event, Fit()))
                input.Handle(event, Fit());
        }
        input.BeforeFrame(kFrame);
        RunFrames(1);
    }
    void Draw() {
        const engine::Vec2 drawable = window->drawableSize();
        glViewport(0, 0, static_cast<int>(drawable.x), static_cast<int>(drawable.y));
        glClearColor(kGrass[0], kGrass[1], kGrass[2], 1);
        glClear(GL_COLOR_BUFFER_BIT);
        imgui->BeginFrame();
        overlay.Paint(*ImGui::GetForegroundDrawList(), imgui->font(), Fit());
        imgui->EndFrame();
    }
    // The window's frames for that long, counted as the scene runner counts them.
    void Run(double seconds) {
        for (int i = FramesIn(static_cast<float>(seconds)); i > 0; --i)
            Frame();
    }
    // A frame, and one of its pixels (a layout point) read back before it is shown.
    Rgb DrawnAt(engine::Vec2 layout) { return DrawnAtWindow(Fit().ToWindow(layout)); }
    Rgb DrawnAtWindow(engine::Vec2 p) {
        Step();
        Draw();
        const int height = static_cast<int>(window->drawableSize().y);
        std::uint8_t rgba[4] = {};
        glReadBuffer(GL_BACK);
        glReadPixels(static_cast<int>(p.x), height - 1 - static_cast<int>(p.y), 1, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, rgba);
        window->Swap();
        return {rgba[0], rgba[1], rgba[2]};
    }
};

bool IsGrass(Rgb p) {
    return p.g > 120 && p.r < 80 && p.b < 80;
}
bool IsDark(Rgb p) {
    return p.r < 70 && p.g < 70 && p.b < 80;
}
bool IsLight(Rgb p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

TEST_P(AdWindow, AClickOnTheCloseButtonClosesTheInterstitial) {
    FakeInput mouse(x->display());
    if (!mouse.ok())
        GTEST_SKIP() << "no X test extension to click with";
    std::shared_ptr<sdk::InterstitialAd> ad;
    ads.LoadInterstitial(
        "unit", sdk::AdRequest{},
        [&](std::shared_ptr<sdk::InterstitialAd> got, std::optional<sdk::AdError>) { ad = got; });
    Run(1);
    ASSERT_TRUE(ad);
    int closed = 0;
    ad->OnAdFullScreenContentClosed = [&] { ++closed; };
    ad->Show();
    Run(0.2);
    ASSERT_NE(ads.fullScreen(), nullptr);

    // The ad covers the game: slate in the corner, the close button's cross top right.
    const LayoutFit fit = Fit();
    const engine::Rect close = LayOutAds(ReadAdsOnScreen(e)).back().close;
    EXPECT_TRUE(IsDark(DrawnAt({20, 700})));
    EXPECT_TRUE(IsLight(DrawnAt(close.Center()))) << "the cross";
    EXPECT_TRUE(IsDark(DrawnAt({close.Center().x + 12, close.Center().y}))) << "its disc";
    // The top edge of the window: a bar beside the layout where the shapes differ.
    const engine::Vec2 edge{window->size().x / 2, 2};
    EXPECT_TRUE(IsDark(DrawnAtWindow(edge))) << "the ad has the whole window";

    int left = 0, top = 0;
    SDL_GetWindowPosition(window->sdl(), &left, &top);
    const engine::Vec2 at = fit.ToWindow(close.Center());
    mouse.Click(left + static_cast<int>(at.x), top + static_cast<int>(at.y));
    for (int i = 0; i < 60 && closed == 0; ++i) {
        Frame();
        SDL_Delay(10);
    }
    EXPECT_EQ(ads.fullScreen(), nullptr) << "closed through the SDK";
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(gameClicks, 0) << "the game's button under the close button heard nothing";
    EXPECT_TRUE(IsGrass(DrawnAt({20, 700}))) << "the game shows again";
    EXPECT_TRUE(IsGrass(DrawnAtWindow(edge)));
}

// The layout's own shape, and one that puts bars above and below it (scale 0.78125).
INSTANTIATE_TEST_SUITE_P(Sizes, AdWindow,
                         ::testing::Values(app::WindowSize{1280, 720}, app::WindowSize{1000, 800}),
                         [](const ::testing::TestParamInfo<app::WindowSize>& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace
}  // namespace frontend::desktop::testing
