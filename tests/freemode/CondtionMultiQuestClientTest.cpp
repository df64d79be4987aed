// A chain of givers behind an earlier quest: it refuses until the player has finished the
// earlier quest, then hands out its quests one after another.
#include "freemode/CondtionMultiQuestClient.h"

#include <gtest/gtest.h>

#include "QuestScene.h"

namespace freemode::testing {
namespace {

class CondtionMultiQuestClientTest : public QuestScene {
protected:
    CondtionMultiQuestClientTest()
        : refusal(Event("Not yet")),
          first(Giver("Wolf quest", 2, {}, false)),
          second(Giver("Lake quest", 3, {}, false)),
          condition(
              Volume("Shepherd", {0, 0, 0})
                  .AddComponentWith<CondtionMultiQuestClient>([this](CondtionMultiQuestClient& c) {
                      c.mustCompleteQuestId = 1;
                      c.passConditionClient = {&first, &second};
                      c.failConditionEv = refusal;
                  })) {}

    engine::Handle<kit::EventActivator> refusal;
    QuestClientEV& first;
    QuestClientEV& second;
    CondtionMultiQuestClient& condition;
};

TEST_F(CondtionMultiQuestClientTest, ItRefusesThenHandsOutItsChain) {
    WalkTo({0, 0.5f, 0});
    EXPECT_EQ(player->GetComponent<kit::AttackTrigger>()->activator().message(), "Checking");
    Act();
    EXPECT_TRUE(Playing(refusal));
    EXPECT_FALSE(first.enter);
    EXPECT_FALSE(Progress().CheckQuestSlot(2));
    LetEventsEnd();

    Finish(1, 14);
    Act();
    EXPECT_TRUE(Progress().CheckQuestSlot(2));
    LetEventsEnd();
    Finish(2, 3);
    Act();
    EXPECT_EQ(condition.questStep, 1);
    EXPECT_TRUE(second.enter);
    LetEventsEnd();
    Act();
    EXPECT_TRUE(Progress().CheckQuestSlot(3));
}

TEST_F(CondtionMultiQuestClientTest, FinishedQuestsAreSkippedWhenThePlayerArrives) {
    Finish(2, 12);
    Finish(3, 10);
    WalkTo({0, 0.5f, 0});
    EXPECT_EQ(condition.questStep, 1) << "every quest finished: the last giver";
    EXPECT_TRUE(second.enter);
}

TEST_F(CondtionMultiQuestClientTest, AnEmptyChainStillRefusesWithoutAGiver) {
    condition.passConditionClient.clear();
    WalkTo({0, 0.5f, 0});
    Act();
    EXPECT_TRUE(Playing(refusal));
}

}  // namespace
}  // namespace freemode::testing
