// A chain of quest givers on one character: the quests one after another through the action
// button, finished ones skipped, and the chain staying on its last giver.
#include "freemode/QuestTriggerEV.h"

#include <gtest/gtest.h>

#include "QuestScene.h"

namespace freemode::testing {
namespace {

class QuestTriggerEVTest : public QuestScene {
protected:
    QuestTriggerEVTest()
        : first(Giver("Foal quest", 1, {}, false)),
          second(Giver("Wolf quest", 2, {}, false)),
          chain(Volume("Grandmother", {0, 0, 0})
                    .AddComponentWith<QuestTriggerEV>([this](QuestTriggerEV& t) {
                        t.questClients = {&first, &second};
                    })) {}

    QuestClientEV& first;
    QuestClientEV& second;
    QuestTriggerEV& chain;
};

TEST_F(QuestTriggerEVTest, TheQuestsComeOneAfterAnotherAndTheChainStaysOnItsLast) {
    WalkTo({0, 0.5f, 0});
    const kit::ActivatorSlot& slot = player->GetComponent<kit::AttackTrigger>()->activator();
    EXPECT_EQ(slot.object(), &chain.gameObject());
    EXPECT_EQ(slot.message(), "Talking");
    EXPECT_EQ(slot.prompt(), "[E] Talk");
    EXPECT_TRUE(first.enter);

    Act();
    EXPECT_TRUE(Progress().CheckQuestSlot(1));
    LetEventsEnd();
    Finish(1, 5);
    Act();
    EXPECT_EQ(chain.questStep, 1);
    EXPECT_FALSE(first.enter);
    EXPECT_TRUE(second.enter);
    LetEventsEnd();

    Act();
    EXPECT_TRUE(Progress().CheckQuestSlot(2));
    LetEventsEnd();
    Finish(2, 3);
    Act();
    EXPECT_EQ(chain.questStep, 1) << "the last hand-in keeps the last step";
    LetEventsEnd();
    Act();
    EXPECT_EQ(LogLineCount("Already Clear"), 1);
    EXPECT_TRUE(Playing(Get("Wolf quest done").GetComponent<kit::EventActivator>()));
}

TEST_F(QuestTriggerEVTest, FinishedQuestsAreSkippedWhenThePlayerArrives) {
    struct Case {
        int firstProgress;
        int secondProgress;
        int step;
    };
    for (const Case c : {Case{0, 0, 0}, Case{13, 0, 0}, Case{14, 0, 1}, Case{14, 12, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.firstProgress << ", " << c.secondProgress);
        chain.questStep = 0;
        Finish(1, c.firstProgress);
        Finish(2, c.secondProgress);
        WalkTo({0, 0.5f, 0});
        EXPECT_EQ(chain.questStep, c.step);
        EXPECT_TRUE(chain.questClients[static_cast<std::size_t>(c.step)]->enter);
        WalkTo(kAway);
    }
}

TEST_F(QuestTriggerEVTest, LeavingReleasesTheButtonAndTheGiver) {
    WalkTo({0, 0.5f, 0});
    WalkTo(kAway);
    EXPECT_FALSE(first.enter);
    EXPECT_FALSE(player->GetComponent<kit::AttackTrigger>()->activator().held());
}

TEST_F(QuestTriggerEVTest, ATalkDuringAnotherInteractionIsIgnored) {
    WalkTo({0, 0.5f, 0});
    kit::EventActivator::onInteracting = true;
    chain.Talking();
    EXPECT_FALSE(Progress().CheckQuestSlot(1));
}

TEST_F(QuestTriggerEVTest, AChainWithAMissingGiverSaysSo) {
    chain.questClients = {&first, nullptr};
    chain.questStep = 1;
    WalkTo({0, 0.5f, 0});
    EXPECT_EQ(ErrorLogCount("no quest giver at step 1"), 1);
    chain.questClients.clear();
    chain.questStep = 0;
    chain.Talking();
    EXPECT_EQ(ErrorLogCount("no quest giver at step"), 2);
}

}  // namespace
}  // namespace freemode::testing
