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

}  // namespace
}  // namespace game
