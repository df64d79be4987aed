// Free mode's story in the world the game builds: fallen enemies count for the quests asking for
// their kind; the horse's mother pays for the wolves and then says it is done; the horse's father
// refuses until the hay is in the pen, and handing in his search brings the lost foal home.
#include <gtest/gtest.h>

#include <string>

#include "ReadDialogue.h"
#include "combat/Status.h"
#include "content/FreeHorse.h"
#include "content/FreeStory.h"
#include "engine/Engine.h"
#include "freemode/CondtionQuestClient.h"
#include "freemode/GlobalConditionC.h"
#include "freemode/QuestClientEV.h"
#include "kit/Inventory.h"
#include "kit/QuestProgress.h"
#include "support/WorldFixture.h"
#include "ui/Text.h"

namespace content::testing {
namespace {

using engine::GameObject;
using Quest = FreeStory::Quest;

class FreeStoryTest : public WorldFixture {
protected:
    FreeStoryTest() { RunFrames(2); }
    GameObject& Horse() { return Get("/Horse"); }
    kit::QuestProgress& Log() { return *Horse().GetComponent<kit::QuestProgress>(); }
    kit::Inventory& Bag() { return *Horse().GetComponent<kit::Inventory>(); }
    // Stands the horse in the volume of the character `name`.
    void HorseAt(const char* name) {
        Horse().transform().SetPosition(Get(name).transform().position());
        RunFor(0.2f);
    }
    void ReadThrough() { ReadDialogueThrough(*this); }
};

TEST_F(FreeStoryTest, AFallenEnemyCountsForTheQuestAskingForItsKind) {
    struct Case {
        const char* group;
        const char* enemy;
        int quest;  // 0: it counts for none
    };
    const Case cases[] = {
        {"hillAnimals", "hillAnimals/Wolf", Quest::kWolves},
        {"waterAnimals", "waterAnimals/Fox", Quest::kFoxes},
        {"jungleAnimals", "jungleAnimals/Boar", 0},
    };
    for (const Case& c : cases) {
        Log().questSlot = {Quest::kWolves, Quest::kFoxes, 0, 0, 0, 0, 0};
        Log().questProgress.assign(Log().questProgress.size(), 0);
        FindAny(c.group)->SetActive(true);
        RunFrames(2);
        Get(c.enemy).GetComponent<combat::Status>()->OnDamage(100000, 0);
        RunFrames(2);
        for (const int quest : {Quest::kWolves, Quest::kFoxes})
            EXPECT_EQ(Log().questProgress[quest], quest == c.quest ? 1 : 0) << c.enemy;
    }
}

TEST_F(FreeStoryTest, TheMotherPaysForTheWolvesOnceAndThenSaysItIsDone) {
    auto* mother = Get("HorseMother").GetComponent<freemode::QuestClientEV>();
    HorseAt("HorseMother");
    mother->SetDialogue();
    ReadThrough();
    ASSERT_TRUE(Log().CheckQuestSlot(Quest::kWolves));
    Log().questProgress[Quest::kWolves] = 3;  // three wolves down

    const int cash = Bag().cash;
    mother->SetDialogue();
    ReadThrough();
    EXPECT_EQ(Bag().cash, cash + 100);
    RunFrames(1);
    EXPECT_EQ(Get("cashText").GetComponent<ui::Text>()->text, std::to_string(cash + 100))
        << "the HUD's purse";
    EXPECT_EQ(Log().questProgress[Quest::kWolves], 13) << "the finished mark";
    EXPECT_FALSE(Log().CheckQuestSlot(Quest::kWolves));
    EXPECT_EQ(LogLineCount("Clear"), 1);
    // The HUD's notifier says what it paid, then closes.
    EXPECT_TRUE(Active("TutorialCanvas/notifier"));
    EXPECT_EQ(Get("notifierText").GetComponent<ui::Text>()->text,
              "Wolves at the pen done: +100 coins, +120 EXP, Apple");
    RunFor(4.1f);
    EXPECT_FALSE(Active("TutorialCanvas/notifier"));

    mother->SetDialogue();
    ReadThrough();
    EXPECT_EQ(LogLineCount("Already Clear"), 1);
    EXPECT_EQ(Bag().cash, cash + 100) << "paid once";
}

TEST_F(FreeStoryTest, TheFatherRefusesUntilTheHayIsInAndHisSearchBringsTheFoalHome) {
    auto* father = Get("OldStallion").GetComponent<freemode::CondtionQuestClient>();
    HorseAt("OldStallion");
    father->Checking();
    RunFrames(2);
    EXPECT_TRUE(Active("OldStallion/failConditionEv")) << "it refuses";
    EXPECT_EQ(LogCount("Event: failConditionEv starts"), 1);
    ReadThrough();
    EXPECT_FALSE(Log().CheckQuestSlot(Quest::kLostFoal));

    Log().questProgress[Quest::kBalesToPen] = 11;
    father->Checking();
    ReadThrough();
    ASSERT_TRUE(Log().CheckQuestSlot(Quest::kLostFoal));
    EXPECT_FALSE(Active("LostFoal"));
    HorseAt("FoalHideout");
    EXPECT_EQ(Log().questProgress[Quest::kLostFoal], 1) << "found";

    HorseAt("OldStallion");
    father->Checking();
    ReadThrough();
    EXPECT_EQ(freemode::GlobalConditionC::eventVar.get()[FreeStory::kFoalHomeVar], 1);
    RunFrames(2);
    EXPECT_TRUE(Active("LostFoal")) << "home by her mother";
}

}  // namespace
}  // namespace content::testing
