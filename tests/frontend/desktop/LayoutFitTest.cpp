// How the 1280 x 720 layout sits in windows of other sizes, and how window points map back.
#include <gtest/gtest.h>

#include <ostream>

#include "frontend/desktop/LayoutFit.h"

namespace frontend::desktop::testing {
namespace {

struct FitCase {
    engine::Vec2 window;
    float scale;
    engine::Vec2 offset;
    friend void PrintTo(const FitCase& c, std::ostream* os) {
        *os << c.window.x << "x" << c.window.y;
    }
};

class LayoutFitSizes : public ::testing::TestWithParam<FitCase> {};

TEST_P(LayoutFitSizes, ScalesEvenlyAndCentres) {
    const LayoutFit fit = LayoutFit::For(GetParam().window);
    EXPECT_FLOAT_EQ(fit.scale, GetParam().scale);
    EXPECT_FLOAT_EQ(fit.offset.x, GetParam().offset.x);
    EXPECT_FLOAT_EQ(fit.offset.y, GetParam().offset.y);
    if (GetParam().window.x < 1 || GetParam().window.y < 1)
        return;
    // The layout's far corner lands inside the window.
    const engine::Rect area = fit.Area();
    EXPECT_LE(area.x + area.width, GetParam().window.x + 1e-3f);
    EXPECT_LE(area.y + area.height, GetParam().window.y + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutFitSizes,
    ::testing::Values(FitCase{{1280, 720}, 1, {0, 0}}, FitCase{{1920, 1080}, 1.5f, {0, 0}},
                      FitCase{{640, 360}, 0.5f, {0, 0}},
                      // Too wide: bars left and right.
                      FitCase{{1920, 720}, 1, {320, 0}},
                      // Too tall: bars above and below.
                      FitCase{{1280, 1024}, 1, {0, 152}}, FitCase{{800, 800}, 0.625f, {0, 175}},
                      // Minimised or not yet shown: nothing to divide by.
                      FitCase{{0, 0}, 1, {0, 0}}, FitCase{{-5, 300}, 1, {0, 0}}));

TEST(LayoutFit, WindowPointsComeBackToTheLayoutPointTheyShow) {
    const LayoutFit fit = LayoutFit::For({1000, 800});
    const engine::Rect play{520, 300, 240, 60};
    const engine::Rect shown = fit.ToWindow(play);
    const engine::Vec2 middle = fit.ToLayout(shown.Center());
    EXPECT_NEAR(middle.x, play.Center().x, 1e-3f);
    EXPECT_NEAR(middle.y, play.Center().y, 1e-3f);
    EXPECT_FLOAT_EQ(shown.width, 240 * fit.scale);
    // A point in the bar above the layout is above the layout's top edge.
    EXPECT_LT(fit.ToLayout({500, 10}).y, 0);
}

}  // namespace
}  // namespace frontend::desktop::testing
