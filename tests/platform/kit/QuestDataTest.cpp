// The kit's quest data table: handing a quest in pays its cash, experience, items and
// equipment to the player.
#include <gtest/gtest.h>

#include <vector>

#include "HorseItems.h"

namespace kit::testing {
namespace {

class QuestDataTest : public ::testing::Test, protected HorseScene {
protected:
    QuestDataTest() {
        quests.questData[1] = {
            .questName = "Find the foal",
            .finishProgress = 1,
            .rewardCash = 50,
            .rewardExp = 30,
            .rewardItemID = {HorseItem::kApple, HorseItem::kApple, HorseItem::kCarrot},
            .rewardEquipmentID = {HorseGear::kBarding}};
    }
};

TEST_F(QuestDataTest, QuestClearPaysCashExperienceItemsAndEquipment) {
    bag.cash = 5;
    ASSERT_TRUE(quests.QuestClear(1, &horse));
    EXPECT_EQ(bag.cash, 55);
    EXPECT_EQ(status.exp, 30);
    EXPECT_EQ(bag.itemSlot[0], HorseItem::kApple);
    EXPECT_EQ(bag.itemQuantity[0], 2);
    EXPECT_EQ(bag.itemSlot[1], HorseItem::kCarrot);
    EXPECT_EQ(bag.itemQuantity[1], 1);
    EXPECT_EQ(bag.equipment[0], HorseGear::kBarding);
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(QuestDataTest, ARewardTheBagHasNoRoomForIsLostWithALogLine) {
    bag.equipment = {HorseGear::kHorseshoes};
    ASSERT_TRUE(quests.QuestClear(1, &horse));
    EXPECT_EQ(ErrorLogCount("Horse: no room for reward equipment 2 of quest Find the foal"), 1);
    EXPECT_EQ(bag.cash, 50) << "the rest is still paid";
    EXPECT_EQ(bag.itemQuantity[0], 2);
}

TEST_F(QuestDataTest, APlayerWithoutAnInventoryStillGetsTheExperience) {
    engine::GameObject& foal = e.CreateObject("Foal");
    auto& foalStatus = foal.AddComponent<RecordingStatus>();
    ASSERT_TRUE(quests.QuestClear(1, &foal));
    EXPECT_EQ(foalStatus.exp, 30);
    EXPECT_EQ(ErrorLogCount("Foal: no inventory for the rewards of quest Find the foal"), 1);
}

TEST_F(QuestDataTest, UnknownQuestsAndAMissingPlayerPayNothing) {
    EXPECT_FALSE(quests.QuestClear(3, &horse));
    EXPECT_EQ(ErrorLogCount("Database: no quest 3 in the quest table of 3 entries"), 1);
    EXPECT_FALSE(quests.QuestClear(0, &horse));
    EXPECT_EQ(ErrorLogCount("Database: no quest 0"), 1);
    EXPECT_FALSE(quests.QuestClear(1, nullptr));
    EXPECT_EQ(ErrorLogCount("quest 1 cleared without a player"), 1);
    EXPECT_EQ(bag.cash, 0);
    EXPECT_EQ(status.exp, 0);
}

}  // namespace
}  // namespace kit::testing
