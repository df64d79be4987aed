// The far shore as its builders make it: it wires whole, keeps the arrival and the way back
// clear and the horse on the land; the family's old friend refuses while the lost foal is not
// home, then asks for the reeds and after them sends the horse to the old jetty, and stays on
// that last quest; the reed bundles and the jetty's end count only while their quest runs.
#include "content/FarShore.h"

#include <gtest/gtest.h>

#include <string>

#include "ReadDialogue.h"
#include "ShoreScene.h"
#include "content/FreeStory.h"
#include "content/HorseFigure.h"
#include "content/WorldLook.h"
#include "freemode/CondtionMultiQuestClient.h"
#include "freemode/PlayerActivateEvent.h"
#include "kit/EventActivator.h"
#include "kit/EventSetting.h"
#include "kit/QuestData.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "ui/Text.h"

namespace content::testing {
namespace {

using engine::Vec3;
using Quest = FreeStory::Quest;

class FarShoreTest : public ShoreScene {
protected:
    FarShoreTest() {
        const WorldLook look = WorldLook::Make();
        errors = Build([&](SceneBuild& build) {
            // Every map's database carries the story's quest table.
            database->GetComponent<kit::QuestData>()->questData = FreeStory::Quests();
            FarShore::BuildWorld(build, look);
            FarShore::BuildStory(build, look, HorseFigureTemplate());
        });
        friendly = Get("OldFriend").GetComponent<freemode::CondtionMultiQuestClient>();
    }

    // The friend's chain step `step` plays its `event` now.
    bool Plays(int step, const char* event) {
        const std::string path = "passConditionClient" + std::to_string(step) + "/" + event;
        return Get(path).GetComponent<kit::EventActivator>()->eventRunning;
    }
    void TalkToFriend() {
        HorseAt(FarShore::kFriend);
        Act();
    }
    void FoalIsHome() { Log().questProgress[Quest::kLostFoal] = 11; }
    int Progress(int quest) { return Log().questProgress[static_cast<std::size_t>(quest)]; }

    int errors = 0;
    freemode::CondtionMultiQuestClient* friendly = nullptr;
};

TEST_F(FarShoreTest, WiresWholeKeepsTheArrivalClearAndTheHorseOnTheLand) {
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(ErrorLogCount(), 0);
    auto& physics = e.Get<physics::PhysicsWorld>();
    for (const Vec3 arrival : {Vec3{0, 0, 0}, Vec3{0, 0, -40}}) {
        for (physics::Collider* c : physics.OverlapSphere(arrival + Vec3{0, 1, 0}, 8)) {
            const std::string name = c->gameObject().name();
            EXPECT_TRUE(name == "Ground" || name == "Horse")
                << name << " stands within 8 m of " << arrival.x << ", " << arrival.z;
        }
    }
    // Out from the middle every way, the lake's side too, a wall stops the horse at the edge.
    for (const Vec3 way : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}}) {
        bool walled = false;
        for (const physics::RaycastHit& hit : physics.RaycastAll({Vec3{0, 1, 0}, way}, 70))
            walled = walled || hit.collider->gameObject().CompareTag("Wall");
        EXPECT_TRUE(walled) << "no wall towards " << way.x << ", " << way.z;
    }
}

TEST_F(FarShoreTest, TheFriendRefusesUntilTheFoalIsHomeThenAsksForTheReeds) {
    TalkToFriend();
    EXPECT_EQ(Prompt(), "[E] Talk");
    EXPECT_TRUE(Get("OldFriend/failConditionEv").GetComponent<kit::EventActivator>()->eventRunning)
        << "the family is not whole yet";
    EXPECT_EQ(Get("speakerText").GetComponent<ui::Text>()->text, "Bramble");
    ReadDialogueThrough(*this);
    EXPECT_FALSE(Log().CheckQuestSlot(Quest::kFriend));

    // Finished reads as the hand-in leaves it: the finish progress and ten more, less one.
    Log().questProgress[Quest::kLostFoal] = 1 + 8;
    Act();
    EXPECT_FALSE(Log().CheckQuestSlot(Quest::kFriend)) << "one short of the finished mark";
    ReadDialogueThrough(*this);

    Log().questProgress[Quest::kLostFoal] = 1 + 9;
    Act();
    EXPECT_TRUE(Plays(0, "talkingEvent"));
    ReadDialogueThrough(*this);
    EXPECT_TRUE(Log().CheckQuestSlot(Quest::kFriend));
    EXPECT_FALSE(Log().CheckQuestSlot(Quest::kOldJetty)) << "one quest at a time";
}

TEST_F(FarShoreTest, TheReedsAndTheJettyCountOnlyWhileTheirQuestRuns) {
    HorseAt(FarShore::kJettyEnd + Vec3{0, FarShore::kJettyDeck, 0});
    HorseAt({34, 0, -22});
    EXPECT_EQ(Progress(Quest::kOldJetty), 0);
    EXPECT_EQ(Progress(Quest::kFriend), 0);
    EXPECT_NE(Find("ReedBundle"), nullptr) << "not taken before the quest";
    EXPECT_EQ(Find("ReedMarkers"), nullptr) << "no flags before he asks";

    FoalIsHome();
    TalkToFriend();
    ReadDialogueThrough(*this);
    EXPECT_NE(Find("ReedMarkers"), nullptr) << "his asking shows where the reeds lie";
    for (const Vec3 bundle : {Vec3{34, 0, -22}, Vec3{35, 0, 6}, Vec3{33, 0, 24}})
        HorseAt(bundle);
    EXPECT_EQ(Progress(Quest::kFriend), 3);
    RunFrames(2);
    EXPECT_EQ(Find("ReedBundle"), nullptr) << "gathered";
}

TEST_F(FarShoreTest, TheChainGoesOnToTheJettyAndStaysOnItsLast) {
    FoalIsHome();
    TalkToFriend();
    ReadDialogueThrough(*this);
    Log().questProgress[Quest::kFriend] = 3;  // three bundles gathered
    const int cash = horse->GetComponent<kit::Inventory>()->cash;
    Act();
    EXPECT_TRUE(Plays(0, "finishQuestEvent"));
    ReadDialogueThrough(*this);
    EXPECT_EQ(Progress(Quest::kFriend), 13) << "handed in";
    EXPECT_EQ(horse->GetComponent<kit::Inventory>()->cash, cash + 50);
    EXPECT_EQ(friendly->questStep, 1);
    EXPECT_EQ(FindAny("ReedMarkers"), nullptr) << "the flags go with the errand";

    Act();
    EXPECT_TRUE(Plays(1, "talkingEvent"));
    ReadDialogueThrough(*this);
    ASSERT_TRUE(Log().CheckQuestSlot(Quest::kOldJetty));
    Act();
    EXPECT_TRUE(Plays(1, "ongoingQuestEvent")) << "not out on the jetty yet";
    ReadDialogueThrough(*this);

    // Up the step onto the deck and out to its end.
    HorseAt(FarShore::kJettyEnd + Vec3{0, FarShore::kJettyDeck, 0});
    EXPECT_EQ(Progress(Quest::kOldJetty), 1);
    TalkToFriend();
    EXPECT_TRUE(Plays(1, "finishQuestEvent"));
    ReadDialogueThrough(*this);
    EXPECT_EQ(Progress(Quest::kOldJetty), 11);
    EXPECT_EQ(kit::EventSetting::globalInt->at(FreeStory::kJettyWatchedVar), 1);
    // He goes down to the water to look across at the farm, and talks there.
    engine::GameObject& walker = friendly->gameObject();
    RunFor(12);
    EXPECT_LT((walker.transform().position() - FarShore::kFriendAtTheWater).Length(), 0.5f);
    HorseAt(FarShore::kFriendAtTheWater);
    Act();
    EXPECT_TRUE(Plays(1, "alreadyFinishQuestEvent"));
    EXPECT_EQ(friendly->questStep, 1) << "stays on its last";
    ReadDialogueThrough(*this);

    // Coming back later, every quest finished: still the last giver.
    HorseAt({0, 0, 0});
    HorseAt(FarShore::kFriendAtTheWater);
    Act();
    EXPECT_TRUE(Plays(1, "alreadyFinishQuestEvent"));
    EXPECT_EQ(friendly->questStep, 1);
}

// The sign by the landing answers the horse's check, and reads otherwise once the horse has
// looked over the lake from the jetty.
TEST_F(FarShoreTest, TheSignReadsOtherwiseOnceTheHorseWatchedFromTheJetty) {
    engine::GameObject& check = e.CreateObject("CheckRay", &horse->transform());
    check.transform().SetLocalPosition({0, 1, 0.6f});
    check.AddComponent<freemode::PlayerActivateEvent>();
    const Vec3 sign = Get("ShoreSign").transform().position();
    HorseAt(sign + Vec3{0, 0, -1.8f});  // facing it, along +z
    EXPECT_TRUE(check.GetComponent<freemode::PlayerActivateEvent>()->showUi()) << "[e] Check";
    PressE();
    EXPECT_EQ(LogCount("Event: eventStep0 starts"), 1);
    EXPECT_EQ(Get("speakerText").GetComponent<ui::Text>()->text, "Old sign");
    ReadDialogueThrough(*this);

    kit::EventSetting::globalInt->at(FreeStory::kJettyWatchedVar) = 1;
    PressE();
    EXPECT_EQ(LogCount("Event: eventStep1 starts"), 1);
    ReadDialogueThrough(*this);
    EXPECT_EQ(ErrorLogCount(), 0);
}

}  // namespace
}  // namespace content::testing
