// Where an inset camera (a minimap) draws: its rect of the game's viewport, turned into the
// bottom-left pixels glViewport counts in, inside a letterboxed viewport too.
#include "frontend/desktop/Viewport.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "graphics/Cameras.h"

namespace frontend::desktop {
namespace {

struct InsetCase {
    const char* name;
    Viewport view;
    engine::Rect rect;
    Viewport expected;
};

class InsetViewportTest : public ::testing::TestWithParam<InsetCase> {
protected:
    InsetViewportTest() { e.AddSubsystem<graphics::Cameras>(); }
    engine::Engine e;
};

TEST_P(InsetViewportTest, TakesItsRectOfTheView) {
    auto& camera = e.CreateObject("Minimap").AddComponent<graphics::Camera>();
    camera.rect = GetParam().rect;
    EXPECT_EQ(InsetViewport(GetParam().view, camera), GetParam().expected);
}

std::string Name(const ::testing::TestParamInfo<InsetCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rects, InsetViewportTest,
    ::testing::Values(
        InsetCase{"WholeScreen", {0, 0, 1920, 1080}, {0, 0, 1, 1}, {0, 0, 1920, 1080}},
        // Top right: near the top of the screen is near the top of the framebuffer.
        InsetCase{"TopRight", {0, 0, 1920, 1080}, {0.75f, 0, 0.25f, 0.25f}, {1440, 810, 480, 270}},
        InsetCase{"BottomLeft", {0, 0, 1000, 500}, {0, 0.5f, 0.5f, 0.5f}, {0, 0, 500, 250}},
        // Inside the bars of a letterboxed window the rect is of the game's part.
        InsetCase{"Letterboxed", {100, 50, 800, 600}, {0.5f, 0, 0.5f, 0.5f}, {500, 350, 400, 300}},
        InsetCase{
            "RoundedToPixels", {0, 0, 1001, 501}, {0.5f, 0.5f, 0.5f, 0.5f}, {501, 0, 500, 250}},
        InsetCase{"NeverEmpty", {0, 0, 100, 100}, {0.5f, 0.5f, 0.001f, 0.001f}, {50, 50, 1, 1}}),
    Name);

}  // namespace
}  // namespace frontend::desktop
