// A giver behind an earlier quest: it refuses with its event until the player has finished
// the earlier quest, then gives its own.
#include "freemode/CondtionQuestClient.h"

#include <gtest/gtest.h>

#include "QuestScene.h"

namespace freemode::testing {
namespace {

class CondtionQuestClientTest : public QuestScene {
protected:
    CondtionQuestClientTest()
        : refusal(Event("Not yet")),
          giver(Giver("Lake quest", 3, {}, false)),
          condition(Volume("Friend", {0, 0, 0})
                        .AddComponentWith<CondtionQuestClient>([this](CondtionQuestClient& c) {
                            c.mustCompleteQuestId = 1;
                            c.passConditionClient = &giver;
                            c.failConditionEv = refusal;
                        })) {}

    engine::Handle<kit::EventActivator> refusal;
    QuestClientEV& giver;
    CondtionQuestClient& condition;
};

TEST_F(CondtionQuestClientTest, ItRefusesUntilThePrerequisiteIsFinished) {
    WalkTo({0, 0.5f, 0});
    EXPECT_EQ(player->GetComponent<kit::AttackTrigger>()->activator().message(), "Checking");
    EXPECT_TRUE(giver.enter);
    for (const int progress : {0, 5, 13}) {
        SCOPED_TRACE(progress);
        Finish(1, progress);
        Act();
        EXPECT_TRUE(Playing(refusal));
        EXPECT_EQ(refusal->player.get(), player);
        EXPECT_FALSE(giver.enter);
        EXPECT_FALSE(Progress().CheckQuestSlot(3));
        LetEventsEnd();
    }
    Finish(1, 14);
    Act();
    EXPECT_FALSE(Playing(refusal));
    EXPECT_TRUE(Progress().CheckQuestSlot(3));
}

TEST_F(CondtionQuestClientTest, LeavingReleasesTheButton) {
    WalkTo({0, 0.5f, 0});
    WalkTo(kAway);
    EXPECT_FALSE(giver.enter);
    EXPECT_FALSE(player->GetComponent<kit::AttackTrigger>()->activator().held());
}

TEST_F(CondtionQuestClientTest, WithoutAGiverItSaysSo) {
    condition.passConditionClient = nullptr;
    Finish(1, 14);
    WalkTo({0, 0.5f, 0});
    Act();
    EXPECT_EQ(ErrorLogCount("CondtionQuestClient has no passConditionClient"), 1);
}

}  // namespace
}  // namespace freemode::testing
