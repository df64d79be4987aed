// The HUD's walked distance: the metres the horse walked in the world, in whole metres.
#include "freemode/WalkedDistance.h"

#include <gtest/gtest.h>

#include "kit/Walker.h"
#include "support/WorldFixture.h"
#include "ui/Text.h"

namespace freemode {
namespace {

TEST(WalkedDistanceLine, RoundsToWholeMetres) {
    EXPECT_EQ(freemode::WalkedDistance::DistanceLine(0), "Walked 0 m");
    EXPECT_EQ(freemode::WalkedDistance::DistanceLine(11.6f), "Walked 12 m");
    EXPECT_EQ(freemode::WalkedDistance::DistanceLine(12.4f), "Walked 12 m");
}

class WalkedDistanceTest : public WorldFixture {};

TEST_F(WalkedDistanceTest, TheHudCountsTheMetresWalked) {
    const ui::Text* text = Get("Distance").GetComponent<ui::Text>();
    ASSERT_NE(text, nullptr);
    RunFrames(1);
    EXPECT_EQ(text->text, "Walked 0 m");
    RunFor(0.3f);  // the horse settles on the ground first: in the air it cannot speed up
    // 12 m: the start-up costs 0.9 m of two seconds at 6 m/s, the stop glides 0.6 m on.
    HoldStick(0, 1, 2.05f);
    RunFor(0.25f);
    EXPECT_EQ(text->text, "Walked 12 m");
    RunFor(1);  // standing still adds nothing
    EXPECT_EQ(text->text, "Walked 12 m");
    EXPECT_NEAR(Get("Horse").GetComponent<kit::Walker>()->distanceWalked(), 12.0f, 0.1f);
}

}  // namespace
}  // namespace freemode
