// The quest condition values the givers ask about: ready to hand in, and the finished mark
// that handing in leaves (progress of at least the finish progress + 9).
#include "freemode/QuestConditions.h"

#include <gtest/gtest.h>

#include "FreeModeCharacter.h"
#include "support/SceneRunner.h"

namespace freemode::testing {
namespace {

class QuestConditionsTest : public SceneTest {
protected:
    QuestConditionsTest()
        : database(AddDatabase(e)), player(e.Instantiate(CharacterTemplate(database))) {}

    kit::QuestProgress& Progress() { return *player.GetComponent<kit::QuestProgress>(); }
    const kit::QuestData& Table() { return *database.GetComponent<kit::QuestData>(); }

    engine::GameObject& database;
    engine::GameObject& player;
};

// Quest 1 finishes at 5.
TEST_F(QuestConditionsTest, ReadyAndFinishedFollowTheProgress) {
    struct Case {
        int progress;
        bool inLog;
        bool ready;
        bool finished;
    };
    const Case cases[] = {
        {0, true, false, false},  {4, true, false, false},  {5, true, true, false},
        {13, true, true, false},  {14, true, true, true},   {13, false, false, false},
        {14, false, false, true}, {15, false, false, true}, {5, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "progress " << c.progress << (c.inLog ? " in the log" : ""));
        Progress().questSlot.assign(10, 0);
        if (c.inLog)
            Progress().questSlot[0] = 1;
        Progress().questProgress[1] = c.progress;
        EXPECT_EQ(QuestConditions::Ready(Progress(), Table(), 1), c.ready);
        EXPECT_EQ(QuestConditions::Finished(Progress(), Table(), 1), c.finished);
        EXPECT_EQ(QuestConditions::FinishedBy(player, 1), c.finished);
    }
}

TEST_F(QuestConditionsTest, HandingInLeavesTheFinishedMark) {
    ASSERT_FALSE(Progress().AddQuest(2));
    Progress().questProgress[2] = 3;
    Progress().Clear(2);
    EXPECT_TRUE(QuestConditions::Finished(Progress(), Table(), 2));
    EXPECT_FALSE(QuestConditions::Ready(Progress(), Table(), 2)) << "no longer in the log";
}

TEST_F(QuestConditionsTest, AQuestNoTableOrProgressKnowsIsLoggedAndNotFinished) {
    EXPECT_FALSE(QuestConditions::Finished(Progress(), Table(), 9));
    EXPECT_EQ(ErrorLogCount("no quest 9"), 1);
    Progress().questProgress.resize(2);
    EXPECT_FALSE(QuestConditions::Finished(Progress(), Table(), 3));
    EXPECT_EQ(ErrorLogCount("no progress for quest 3"), 1);
    engine::GameObject& stranger = e.CreateObject("Stranger");
    EXPECT_FALSE(QuestConditions::FinishedBy(stranger, 1));
    EXPECT_EQ(ErrorLogCount("Stranger: no quest progress with a quest table"), 1);
}

}  // namespace
}  // namespace freemode::testing
