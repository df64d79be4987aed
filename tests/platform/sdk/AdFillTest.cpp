// The fill settings' list: FORMAT=HOW entries, later ones override, "all" sets every format,
// and a bad list is refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/AdFill.h"
#include "support/NamedCase.h"

namespace sdk {
namespace {

struct ListCase {
    const char* name;
    const char* list;
    bool ok;
    // Read as what Parse gives from a fresh start, without the setting that the test makes
    // beforehand.
    std::vector<std::pair<AdKind, Fill>> expected;  // formats not listed fill
};

class AdFillList : public ::testing::TestWithParam<ListCase> {};

TEST_P(AdFillList, ReadsOrRefusesTheList) {
    const ListCase& c = GetParam();
    AdFills fills;
    // Gives the refused lists something to spoil: one that reset the settings, or kept its good
    // entries, would no longer equal `before`.
    fills.Set(AdKind::Video, Fill::Never);  // a setting from before
    const AdFills before = fills;
    // The answer is the reason for a refusal, and an empty one means that the list was taken.
    const std::string why = fills.Apply(c.list);
    EXPECT_EQ(why.empty(), c.ok) << why;
    if (!c.ok) {
        EXPECT_EQ(fills, before) << "a bad list changes nothing";
        EXPECT_FALSE(AdFills::Parse(c.list));
        return;
    }
    // Compared through Parse because `fills` started with Video set to Never, which would blur
    // what the list itself says.
    const std::optional<AdFills> parsed = AdFills::Parse(c.list);
    ASSERT_TRUE(parsed);
    // Goes through the formats by number rather than through `expected`, so a format that the list
    // should have left alone is checked as well.
    for (std::size_t i = 0; i < kAdKinds; ++i) {
        const auto kind = static_cast<AdKind>(i);
        Fill want = Fill::Fill;
        for (const auto& [k, f] : c.expected) {
            if (k == kind)
                want = f;
        }
        EXPECT_EQ(parsed->Get(kind), want) << ToString(kind);
    }
}

// In LaterOverridesEarlier, banner is missing from the expected formats because "banner=fill"
// takes it back to the default after "all=never". BadEntryAfterGoodOnes starts with a valid entry,
// which must not stay behind when "video=" is refused.
INSTANTIATE_TEST_SUITE_P(
    Lists, AdFillList,
    ::testing::Values(ListCase{"Default", "all=fill", true, {}},
                      ListCase{
                          "OneFormat", "rewarded=fail", true, {{AdKind::Rewarded, Fill::Fail}}},
                      ListCase{"LaterOverridesEarlier",
                               "all=never,banner=fill,native=fail",
                               true,
                               {{AdKind::Interstitial, Fill::Never},
                                {AdKind::Rewarded, Fill::Never},
                                {AdKind::AppOpen, Fill::Never},
                                {AdKind::Video, Fill::Never},
                                {AdKind::Native, Fill::Fail}}},
                      ListCase{"AllAfterAFormat",
                               "video=fail,all=never",
                               true,
                               {{AdKind::Banner, Fill::Never},
                                {AdKind::Native, Fill::Never},
                                {AdKind::Interstitial, Fill::Never},
                                {AdKind::Rewarded, Fill::Never},
                                {AdKind::AppOpen, Fill::Never},
                                {AdKind::Video, Fill::Never}}},
                      ListCase{"Empty", "", false, {}}, ListCase{"NoEquals", "banner", false, {}},
                      ListCase{"UnknownFormat", "popup=fill", false, {}},
                      ListCase{"UnknownHow", "banner=sometimes", false, {}},
                      ListCase{"BadEntryAfterGoodOnes", "banner=fail,video=", false, {}},
                      ListCase{"TrailingComma", "banner=fail,", false, {}}),
    CaseName<ListCase>);

TEST(AdKindNames, ReadBackAsTheyAreWritten) {
    for (std::size_t i = 0; i < kAdKinds; ++i) {
        const auto kind = static_cast<AdKind>(i);
        EXPECT_EQ(ParseAdKind(ToString(kind)), kind);
    }
    // "all" is a word of the list syntax and must not read as a format.
    EXPECT_FALSE(ParseAdKind("all"));
}

}  // namespace
}  // namespace sdk
