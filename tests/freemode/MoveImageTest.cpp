// The image mover: straight toward its place and its size at their speeds, never past them.
#include "freemode/MoveImage.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "ui/Image.h"
#include "ui/Ui.h"

namespace freemode {
namespace {

class MoveImageTest : public SceneTest {
protected:
    MoveImageTest() : SceneTest(0.1f) {
        e.AddSubsystem<ui::Ui>(e);
        auto& arrow = e.CreateObject("Arrow");
        image = &arrow.AddComponent<ui::Image>();
        image->rect = {0, 0, 40, 40};
        mover = &arrow.AddComponent<MoveImage>();
        mover->destinationPosition = {30, 40, 0};
        mover->speed = 10;
        mover->size = {100, 40};
        mover->scalingSpeed = 20;
    }
    ui::Image* image = nullptr;
    MoveImage* mover = nullptr;
};

TEST_F(MoveImageTest, ItMovesAndGrowsOnlyWhileAsked) {
    RunFrames(5);
    EXPECT_EQ(image->rect, (engine::Rect{0, 0, 40, 40}));
    mover->onMoving = true;
    RunFrames(10);  // 10 of the 50 pixels, along the straight line
    EXPECT_NEAR(image->rect.x, 6, 1e-3f);
    EXPECT_NEAR(image->rect.y, 8, 1e-3f);
    EXPECT_EQ(image->rect.width, 40);
    mover->onScaling = true;
    RunFrames(10);
    EXPECT_NEAR(image->rect.width, 60, 1e-3f);
    EXPECT_EQ(image->rect.height, 40);
}

TEST_F(MoveImageTest, ItStopsOnItsPlaceAndSize) {
    mover->onMoving = true;
    mover->onScaling = true;
    RunFor(60);
    EXPECT_EQ(image->rect, (engine::Rect{30, 40, 100, 40}));
}

TEST(MoveImageWithoutWidget, SaysSoAndDoesNothing) {
    SceneRunner s;
    s.e.CreateObject("Bare").AddComponent<MoveImage>().onMoving = true;
    s.RunFrames(2);
    EXPECT_EQ(s.LogLineCount("MoveImage: Bare has no widget to move"), 1);
}

}  // namespace
}  // namespace freemode
