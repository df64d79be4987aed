// A stand-alone quest giver: offered, in progress, handed in, then "Already Clear"; a full log
// refuses for a second; the "e" key counts only inside its volume.
#include "freemode/QuestClientEV.h"

#include <gtest/gtest.h>

#include "QuestScene.h"

namespace freemode::testing {
namespace {

// Counts the messages a giver sends to its own object.
class MessageCount final : public engine::Component {
public:
    MessageCount() {
        Answer("FoalFound", [this] { ++taken; });
        Answer("FoalHome", [this] { ++completed; });
    }
    int taken = 0;
    int completed = 0;
};

class QuestClientEVTest : public QuestScene {
protected:
    QuestClientEVTest() : giver(Giver("Mare", 1)) {
        database->GetComponent<kit::QuestData>()->questData[1].rewardCash = 50;
    }

    engine::Handle<kit::EventActivator> EventOf(const char* which) {
        return Get(std::string("Mare ") + which).GetComponent<kit::EventActivator>();
    }

    QuestClientEV& giver;
};

TEST_F(QuestClientEVTest, TheQuestIsOfferedFollowedHandedInAndThenAlreadyClear) {
    WalkTo({0, 0.5f, 0});
    PressE();
    EXPECT_TRUE(Playing(EventOf("talk")));
    EXPECT_EQ(EventOf("talk")->player.get(), player) << "played for the player who talks";
    EXPECT_TRUE(Progress().CheckQuestSlot(1));
    EXPECT_TRUE(e.Get<input::Input>().cursorLocked());

    PressE();
    EXPECT_FALSE(Playing(EventOf("ongoing"))) << "not while the offer is still playing";
    LetEventsEnd();
    PressE();
    EXPECT_TRUE(Playing(EventOf("ongoing")));
    LetEventsEnd();

    Finish(1, 5);
    PressE();
    EXPECT_TRUE(Playing(EventOf("finish")));
    EXPECT_EQ(LogLineCount("Clear"), 1);
    EXPECT_FALSE(Progress().CheckQuestSlot(1));
    EXPECT_EQ(Progress().questProgress[1], 15) << "the finished mark";
    EXPECT_EQ(player->GetComponent<kit::Inventory>()->cash, 50) << "the reward";

    PressE();
    EXPECT_EQ(LogLineCount("Already Clear"), 0) << "not while the hand-in still plays";
    LetEventsEnd();
    for (int talk = 1; talk <= 2; ++talk) {
        PressE();
        EXPECT_TRUE(Playing(EventOf("done")));
        EXPECT_EQ(LogLineCount("Already Clear"), talk);
        LetEventsEnd();
    }
    EXPECT_EQ(player->GetComponent<kit::Inventory>()->cash, 50) << "paid once";
}

TEST_F(QuestClientEVTest, AFullLogRefusesAndBlocksTheKeyForASecond) {
    for (int slot = 0; slot < 10; ++slot)
        Progress().questSlot[static_cast<std::size_t>(slot)] = 4 + slot;
    WalkTo({0, 0.5f, 0});
    PressE();
    EXPECT_FALSE(Progress().CheckQuestSlot(1));
    EXPECT_TRUE(giver.errorShown());
    LetEventsEnd();  // 1.2 s: the refusal is over
    EXPECT_FALSE(giver.errorShown());

    PressE();
    EXPECT_TRUE(giver.errorShown()) << "talking again retries";
    RunFor(0.5f);
    Progress().questSlot[9] = 0;
    PressE();
    EXPECT_FALSE(Progress().CheckQuestSlot(1)) << "the key is blocked during the refusal";
    RunFor(0.6f);
    PressE();
    EXPECT_TRUE(Progress().CheckQuestSlot(1));
}

TEST_F(QuestClientEVTest, TheKeyCountsOnlyInsideTheVolume) {
    PressE();
    EXPECT_FALSE(Progress().CheckQuestSlot(1));
    WalkTo({0, 0.5f, 0});
    WalkTo(kAway);
    PressE();
    EXPECT_FALSE(Progress().CheckQuestSlot(1));
    EXPECT_TRUE(e.Get<input::Input>().cursorLocked()) << "leaving locks the cursor";
}

TEST_F(QuestClientEVTest, SomeoneElseLeavingTheVolumeDoesNotEndThePlayersStay) {
    engine::GameObject& wolf = e.CreateObject("Wolf");
    wolf.SetTag("Enemy");
    wolf.transform().SetPosition({0.5f, 0.5f, 0});
    wolf.AddComponent<physics::SphereCollider>().SetRadius(0.5f);
    wolf.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
    WalkTo({0, 0.5f, 0});
    wolf.transform().SetPosition(kAway + engine::Vec3{5, 0, 5});
    RunFrames(2);
    PressE();
    EXPECT_TRUE(Progress().CheckQuestSlot(1));
}

TEST_F(QuestClientEVTest, ARepeatableQuestIsOfferedAgainAfterItIsHandedIn) {
    giver.repeatable = true;
    WalkTo({0, 0.5f, 0});
    EXPECT_FALSE(giver.ActivateQuest(*player));
    LetEventsEnd();
    Finish(1, 5);
    EXPECT_FALSE(giver.ActivateQuest(*player)) << "a repeatable quest never stays handed in";
    EXPECT_EQ(Progress().questProgress[1], 0);
    LetEventsEnd();
    giver.ActivateQuest(*player);
    EXPECT_TRUE(Playing(EventOf("talk")));
    EXPECT_TRUE(Progress().CheckQuestSlot(1));
    EXPECT_EQ(LogLineCount("Already Clear"), 0);
}

TEST_F(QuestClientEVTest, ARepeatableQuestHandedInOnTheKeyIsOfferedAgainInTheSameStay) {
    giver.repeatable = true;
    WalkTo({0, 0.5f, 0});
    PressE();
    LetEventsEnd();
    Finish(1, 5);
    PressE();
    EXPECT_TRUE(Playing(EventOf("finish")));
    PressE();
    EXPECT_FALSE(Playing(EventOf("ongoing")))
        << "not over the hand-in, nor for a quest not in the log";
    LetEventsEnd();
    PressE();
    EXPECT_TRUE(Playing(EventOf("talk"))) << "offered again";
    EXPECT_FALSE(Playing(EventOf("ongoing")));
    EXPECT_TRUE(Progress().CheckQuestSlot(1));
}

TEST_F(QuestClientEVTest, ActivateQuestDrivesTheGiverAndTellsWhenItWasHandedIn) {
    EXPECT_FALSE(giver.ActivateQuest(*player));
    EXPECT_FALSE(giver.trigger) << "driven from now on";
    LetEventsEnd();
    Finish(1, 5);
    EXPECT_TRUE(giver.ActivateQuest(*player));
    WalkTo({0, 0.5f, 0});
    PressE();
    EXPECT_EQ(LogLineCount("Already Clear"), 0) << "a driven giver ignores its volume";
}

TEST_F(QuestClientEVTest, TheGiverSendsItsMessagesWhenTheQuestIsTakenAndHandedIn) {
    MessageCount& count = giver.gameObject().AddComponent<MessageCount>();
    giver.sendMsgWhenTakeQuest = "FoalFound";
    giver.sendMsgWhenQuestComplete = "FoalHome";
    giver.ActivateQuest(*player);
    EXPECT_EQ(count.taken, 1);
    LetEventsEnd();
    Finish(1, 5);
    giver.ActivateQuest(*player);
    EXPECT_EQ(count.completed, 1);
}

TEST_F(QuestClientEVTest, CheckQuestConditionPaysAReadyQuestAndKeepsItInTheLog) {
    giver.ActivateQuest(*player);
    giver.CheckQuestCondition();
    EXPECT_EQ(player->GetComponent<kit::Inventory>()->cash, 0) << "not ready yet";
    Finish(1, 5);
    giver.CheckQuestCondition();
    EXPECT_EQ(player->GetComponent<kit::Inventory>()->cash, 50);
    EXPECT_TRUE(Progress().CheckQuestSlot(1));
}

TEST_F(QuestClientEVTest, AGiverWithoutAPlayerOrATableSaysSo) {
    player->SetTag("Untagged");
    giver.SetDialogue();
    EXPECT_EQ(ErrorLogCount("no player with a quest progress"), 1);
    giver.questData = nullptr;
    giver.ActivateQuest(*player);
    EXPECT_EQ(ErrorLogCount("has no quest table"), 1);
}

}  // namespace
}  // namespace freemode::testing
