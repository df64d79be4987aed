// The name panel: it writes "Tiger" as it starts, then whatever name is confirmed, and hands
// over to the menu.
#include <gtest/gtest.h>

#include "SplashFixture.h"

namespace flow {
namespace {

using NamePanelTest = testing::SplashFixture;

TEST_F(NamePanelTest, NamePanelWritesTigerAtItsStartThenTheConfirmedName) {
    e.prefs().SetString("PlayerName", "Old name");
    e.StartIn("MainMenu");
    RunFor(9.2f);
    ASSERT_TRUE(nameCanvas->activeSelf());
    RunFrames(1);
    EXPECT_EQ(e.prefs().GetString("PlayerName"), "Tiger");
    ASSERT_TRUE(input->Type("Star Dancer"));
    RunFrames(1);
    nameCanvas->GetComponent<PlayerInfo>()->AddName();
    EXPECT_EQ(e.prefs().GetString("PlayerName"), "Star Dancer");
    EXPECT_EQ(e.prefs().GetInt("NameAdded"), 1);
    EXPECT_EQ(LogCount("Star Dancer"), 1);
    EXPECT_FALSE(nameCanvas->activeSelf());
    EXPECT_TRUE(mainCanvas->activeSelf());
    EXPECT_TRUE(exitCanvas->activeSelf());
}

TEST_F(NamePanelTest, AnEmptyNameIsTakenAsGiven) {
    e.StartIn("MainMenu");
    RunFor(9.2f);
    RunFrames(1);
    nameCanvas->GetComponent<PlayerInfo>()->AddName();
    EXPECT_TRUE(e.prefs().HasKey("PlayerName"));
    EXPECT_EQ(e.prefs().GetString("PlayerName", "absent"), "");
    EXPECT_EQ(e.prefs().GetInt("NameAdded"), 1);
}

}  // namespace
}  // namespace flow
