// A camera drawing into a corner of the screen (a minimap) is drawn over the view in its own
// part of the framebuffer, from its own point of view, and leaves the rest of the view as the
// main camera sees it.
#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace frontend::desktop::testing {
namespace {

class InsetCamera : public RenderFixture {
protected:
    // A golden box far off to the side that only the inset, right above it, can see.
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped())
            return;
        golden = Box("coat_palomino", 50, 4);
        engine::GameObject& above = e.CreateObject("Minimap");
        above.transform().SetPosition({50, 10, 0});
        above.transform().SetRotation(engine::Quat::Euler(90, 0, 0));
        inset = &above.AddComponent<graphics::Camera>();
        inset->rect = {0.7f, 0, 0.3f, 0.5f};
        inset->depth = 5;
        dark = Box("coat_black", 0);
    }

    engine::Vec3 golden, dark;
    graphics::Camera* inset = nullptr;
};

TEST_F(InsetCamera, DrawsItsOwnViewInItsCornerOverTheMainView) {
    Render();
    const engine::Vec3 top = golden + engine::Vec3{0, 2, 2};  // the middle of the box's top
    const engine::Vec3 s = inset->WorldToScreenPoint(top, {kWidth, kHeight});
    ASSERT_GT(s.x, kWidth * 0.7f) << "the top-right corner";
    ASSERT_LT(s.y, kHeight * 0.5f);
    const Rgb seen = Mean(Around(top, 4, inset));
    EXPECT_GT(seen.r, seen.g + 8) << seen.r << " " << seen.g << " " << seen.b;
    EXPECT_GT(seen.g, seen.b + 15) << "the golden box, seen from above";

    const Rgb view = Mean(Around(dark, 6));
    EXPECT_LT(view.Sum(), 90) << "the main camera still draws the middle: the black box";

    // Switched off, the corner shows what the main camera sees there: no golden box.
    inset->SetEnabled(false);
    Render();
    const Rgb corner = Mean(Around(top, 4, inset));
    EXPECT_FALSE(corner.r > corner.g + 8 && corner.g > corner.b + 15)
        << corner.r << " " << corner.g << " " << corner.b;
}

}  // namespace
}  // namespace frontend::desktop::testing
