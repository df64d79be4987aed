// The camera pad: the finger's offset from where it went down, as a share of the pad's half
// size on each axis, clamped, up positive; nothing once it lifts or the pad goes.
#include "kit/CameraInputMapper.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace kit {
namespace {

struct DragCase {
    const char* name;
    engine::Vec2 to;  // where the finger slides from the pad's centre (140, 140)
    engine::Vec2 axis;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraPadDrags : public ::testing::TestWithParam<DragCase> {
protected:
    engine::Engine e;
    CameraInputMapper& pad = [this]() -> CameraInputMapper& {
        auto& m = e.CreateObject("cammove").AddComponent<CameraInputMapper>();
        m.rect = {0, 0, 280, 280};
        return m;
    }();
};

TEST_P(CameraPadDrags, ReadAsAShareOfTheHalfSize) {
    pad.OnPointerDown({140, 140});
    pad.OnPointerDrag(GetParam().to);
    EXPECT_NEAR(pad.axis().x, GetParam().axis.x, 1e-5f);
    EXPECT_NEAR(pad.axis().y, GetParam().axis.y, 1e-5f);
    EXPECT_TRUE(pad.dragging());
    pad.OnPointerUp(GetParam().to);
    EXPECT_EQ(pad.axis().x, 0);
    EXPECT_EQ(pad.axis().y, 0);
    EXPECT_FALSE(pad.dragging());
}

INSTANTIATE_TEST_SUITE_P(Pad, CameraPadDrags,
                         ::testing::Values(DragCase{"half right", {210, 140}, {0.5f, 0}},
                                           DragCase{"full left", {0, 140}, {-1, 0}},
                                           DragCase{"up is positive", {140, 70}, {0, 0.5f}},
                                           DragCase{"past the edge is full", {500, 600}, {1, -1}}));

TEST(CameraInputMapper, ADragWithoutAPressAndAHiddenPadReadNothing) {
    engine::Engine e;
    engine::GameObject& object = e.CreateObject("cammove");
    auto& pad = object.AddComponent<CameraInputMapper>();
    pad.rect = {0, 0, 280, 280};
    pad.OnPointerDrag({280, 140});
    EXPECT_EQ(pad.axis().x, 0);
    pad.OnPointerDown({140, 140});
    pad.OnPointerDrag({280, 140});
    ASSERT_EQ(pad.axis().x, 1);
    object.SetActive(false);
    EXPECT_EQ(pad.axis().x, 0);
    EXPECT_FALSE(pad.dragging());
}

}  // namespace
}  // namespace kit
