// The line the quest notifier shows for a handed-in quest: its name, then whatever it paid, in
// the order coins, experience, items, pieces; a reward id the item table lacks is still named.
#include <gtest/gtest.h>

#include "freemode/QuestNotifier.h"
#include "kit/ItemData.h"
#include "kit/QuestData.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"

namespace freemode {
namespace {

struct LineCase {
    const char* name;
    kit::QuestEntry quest;
    const char* line;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class ClearedLine : public SceneTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ClearedLine, NamesTheQuestAndWhatItPaid) {
    auto& items = e.CreateObject("Database").AddComponent<kit::ItemDataC>();
    items.usableItem[1].itemName = "Apple";
    items.equipment[2].itemName = "Barding";
    EXPECT_EQ(QuestNotifier::ClearedLine(GetParam().quest, &items), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, ClearedLine,
    ::testing::Values(
        LineCase{"Everything",
                 {.questName = "Wolves",
                  .rewardCash = 100,
                  .rewardExp = 120,
                  .rewardItemID = {1},
                  .rewardEquipmentID = {2}},
                 "Wolves done: +100 coins, +120 EXP, Apple, Barding"},
        LineCase{"ExperienceOnly", {.questName = "Eggs", .rewardExp = 20}, "Eggs done: +20 EXP"},
        LineCase{"Nothing", {.questName = "A walk"}, "A walk done"},
        LineCase{"AnUnknownItem", {.questName = "Odd", .rewardItemID = {9}}, "Odd done: item 9"}),
    CaseName<LineCase>);

}  // namespace
}  // namespace freemode
