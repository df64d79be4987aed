// The kit's quest progress: the quest log's slots (taking a quest in, handing it in, keeping
// the log packed) and the progress values the givers read.
#include <gtest/gtest.h>

#include <vector>

#include "HorseItems.h"

namespace kit::testing {
namespace {

class QuestProgressTest : public ::testing::Test, protected HorseScene {};

TEST_F(QuestProgressTest, AddQuestAnswersTrueOnlyWhenTheLogIsFull) {
    struct Case {
        const char* what;
        std::vector<int> slots;
        int id;
        bool answer;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"free", {0, 0, 0}, 2, false, {2, 0, 0}},
        {"first free slot after taken ones", {1, 0, 3}, 4, false, {1, 4, 3}},
        {"already present", {2, 0, 0}, 2, false, {2, 0, 0}},
        {"present in a full log", {1, 2, 3}, 2, false, {1, 2, 3}},
        {"full", {1, 2, 3}, 4, true, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        questLog.questSlot = c.slots;
        EXPECT_EQ(questLog.AddQuest(c.id), c.answer) << c.what;
        EXPECT_EQ(questLog.questSlot, c.after) << c.what;
    }
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(QuestProgressTest, AnIdOutsideTheProgressTableIsNotTakenIn) {
    EXPECT_FALSE(questLog.AddQuest(20));
    EXPECT_FALSE(questLog.AddQuest(0));
    EXPECT_EQ(ErrorLogCount("Horse: no quest 20 in the progress table of 20 entries"), 1);
    EXPECT_EQ(ErrorLogCount("Horse: no quest 0"), 1);
    EXPECT_EQ(questLog.questSlot, std::vector<int>(5));
    questLog.Clear(25);
    EXPECT_EQ(ErrorLogCount("Horse: no quest 25"), 1);
}

TEST_F(QuestProgressTest, ProgressReadsOnlyWhileTheQuestIsInTheLog) {
    questLog.questProgress[3] = 7;
    questLog.questProgress[4] = 2;
    questLog.questSlot = {3, 0, 0, 0, 0};
    EXPECT_EQ(questLog.CheckQuestProgress(3), 7);
    EXPECT_EQ(questLog.CheckQuestProgress(4), 0) << "not in the log";
    EXPECT_TRUE(questLog.CheckQuestSlot(3));
    EXPECT_FALSE(questLog.CheckQuestSlot(4));
    EXPECT_FALSE(questLog.CheckQuestSlot(0)) << "empty slots hold no quest";
}

TEST_F(QuestProgressTest, ClearMarksTheQuestFinishedAndPacksTheLog) {
    questLog.questSlot = {1, 2, 3, 0, 0};
    questLog.questProgress[2] = 4;
    questLog.Clear(2);
    EXPECT_EQ(questLog.questProgress[2], 14);
    EXPECT_EQ(questLog.questSlot, (std::vector<int>{1, 3, 0, 0, 0}));
    EXPECT_FALSE(questLog.CheckQuestSlot(2));
}

TEST_F(QuestProgressTest, SortQuestMovesTheQuestsToTheFrontInTheirOrder) {
    questLog.questSlot = {0, 3, 0, 1, 2};
    questLog.SortQuest();
    EXPECT_EQ(questLog.questSlot, (std::vector<int>{3, 1, 2, 0, 0}));
}

TEST_F(QuestProgressTest, CountedEventsRaiseProgressUpToTheFinish) {
    quests.questData[1].finishProgress = 2;
    questLog.Progress(1);
    EXPECT_EQ(questLog.questProgress[1], 0) << "not in the log: nothing counts";

    questLog.questSlot = {1, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        questLog.Progress(1);
    EXPECT_EQ(questLog.questProgress[1], 2);
    EXPECT_EQ(questLog.CheckQuestProgress(1), 2);
}

}  // namespace
}  // namespace kit::testing
