// Quest objects: there only while their quest is in the player's log. Without it they are
// removed (destroyed or hidden) and the quest's items leave the player's bag, once.
#include "freemode/DestroyQuestObj.h"

#include <gtest/gtest.h>

#include "FreeModeCharacter.h"
#include "freemode/GlobalConditionC.h"
#include "support/SceneRunner.h"

namespace freemode::testing {
namespace {

class DestroyQuestObjTest : public SceneTest {
protected:
    DestroyQuestObjTest() {
        engine::GameObject& database = AddDatabase(e);
        database.GetComponent<kit::ItemDataC>()->usableItem = {{}, {.itemName = "Foal's bell"}};
        player = &e.Instantiate(CharacterTemplate(database));
        player->GetComponent<kit::Inventory>()->AddItem(1, 5);
    }

    kit::QuestProgress& Progress() { return *player->GetComponent<kit::QuestProgress>(); }
    int Bells() { return player->GetComponent<kit::Inventory>()->itemQuantity[0]; }

    engine::GameObject& Trail(EvqAction action, bool keepUpdate = true) {
        engine::GameObject& trail = e.CreateObject("Trail");
        trail.SetActive(false);
        trail.AddComponentWith<DestroyQuestObj>([&](DestroyQuestObj& d) {
            d.questObject = &trail;
            d.eventAction = action;
            d.keepUpdate = keepUpdate;
            d.removeQuestItem = {{.itemId = 1, .quantity = 2}};
        });
        trail.SetActive(true);
        return trail;
    }

    engine::GameObject* player = nullptr;
};

TEST_F(DestroyQuestObjTest, WithoutTheQuestTheObjectGoesAndItsItemsLeaveTheBagOnce) {
    for (const EvqAction action : {EvqAction::Delete, EvqAction::Disable}) {
        SCOPED_TRACE(action == EvqAction::Delete ? "Delete" : "Disable");
        player->GetComponent<kit::Inventory>()->itemQuantity[0] = 5;
        engine::GameObject& trail = Trail(action);
        RunFrames(3);
        EXPECT_EQ(Bells(), 3) << "taken once, not in every frame";
        if (action == EvqAction::Delete)
            EXPECT_EQ(FindAny("Trail"), nullptr);
        else
            EXPECT_FALSE(trail.activeSelf());
    }
}

TEST_F(DestroyQuestObjTest, WhileTheQuestIsInTheLogTheObjectStaysUntilItIsHandedIn) {
    ASSERT_FALSE(Progress().AddQuest(1));
    engine::GameObject& trail = Trail(EvqAction::Disable);
    RunFrames(3);
    EXPECT_TRUE(trail.activeSelf());
    EXPECT_EQ(Bells(), 5);
    Progress().Clear(1);
    RunFrames(1);
    EXPECT_FALSE(trail.activeSelf()) << "removed in the first frame the quest is missing";
    EXPECT_EQ(Bells(), 3);
}

TEST_F(DestroyQuestObjTest, WithoutKeepUpdateOnlyItsFirstActivationCounts) {
    ASSERT_FALSE(Progress().AddQuest(1));
    engine::GameObject& trail = Trail(EvqAction::Disable, false);
    Progress().Clear(1);
    RunFrames(3);
    EXPECT_TRUE(trail.activeSelf());
}

TEST_F(DestroyQuestObjTest, TheGlobalMainPlayerComesFirstAndIsFoundLater) {
    player->SetTag("Untagged");  // only the global main player finds it
    engine::GameObject& trail = Trail(EvqAction::Disable);
    RunFrames(2);
    EXPECT_TRUE(trail.activeSelf()) << "no player yet";
    GlobalConditionC::mainPlayer = engine::Handle<engine::GameObject>(player);
    RunFrames(1);
    EXPECT_FALSE(trail.activeSelf());
}

TEST_F(DestroyQuestObjTest, WithoutAQuestObjectItIsLogged) {
    engine::GameObject& holder = e.CreateObject("Holder");
    holder.AddComponent<DestroyQuestObj>();
    RunFrames(2);
    EXPECT_EQ(ErrorLogCount("DestroyQuestObj has no quest object"), 1);
    EXPECT_EQ(Bells(), 5);
}

}  // namespace
}  // namespace freemode::testing
