#include <gtest/gtest.h>

#include <string>

#include "game/PrefKeys.h"

namespace game {
namespace {

// The ownership keys as the save spells them: the stem and the item number in decimal, with
// nothing between.
TEST(PrefKeys, OwnershipKeysAreTheStemAndTheItemNumber) {
    const std::pair<std::string, std::string> cases[] = {
        {Keys::Owned(Keys::skinitem, 1), "skinitem1"},
        {Keys::Owned(Keys::seatitem, 2), "seatitem2"},
        {Keys::Owned(Keys::hairitem, 3), "hairitem3"},
        {Keys::Owned(Keys::tailitem, 4), "tailitem4"},
        {Keys::Owned(Keys::cowboyitem, 1), "cowboyitem1"},
        {Keys::Owned(Keys::rumalitem, 4), "rumalitem4"},
    };
    for (const auto& [built, saved] : cases)
        EXPECT_EQ(built, saved);
}

// The character's indexed keys as the save spells them: the stem and the index in decimal
// without leading zeros, counting from 0.
TEST(PrefKeys, IndexedKeysAreTheStemAndTheIndex) {
    const std::pair<std::string, std::string> cases[] = {
        {Keys::Indexed(Keys::TempItem, 0), "TempItem0"},
        {Keys::Indexed(Keys::TempItemQty, 19), "TempItemQty19"},
        {Keys::Indexed(Keys::TempEquipm, 7), "TempEquipm7"},
        {Keys::Indexed(Keys::TempQuestp, 10), "TempQuestp10"},
        {Keys::Indexed(Keys::TempQuestslot, 4), "TempQuestslot4"},
        {Keys::Indexed(Keys::TempSkill, 2), "TempSkill2"},
        {Keys::Indexed(Keys::TempSkillList, 1), "TempSkillList1"},
    };
    for (const auto& [built, saved] : cases)
        EXPECT_EQ(built, saved);
}

}  // namespace
}  // namespace game
