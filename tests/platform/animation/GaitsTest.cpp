// The gaits as a viewer reads them off the legs: the order the feet land in, how many are down
// at once (a walk always two or three, a trot in diagonal pairs, a gallop with a long moment of
// suspension), the gait a speed shows, and the legs folded in a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animation/Gaits.h"
#include "support/NamedCase.h"

namespace animation::testing {
namespace {

using ::PrintTo;

constexpr int kSamples = 400;

// A foot is down while its leg is straight (a leg folds only in the air).
bool Down(const BodyPose& pose, int leg) {
    return pose.legs[static_cast<std::size_t>(leg)].bend <= 1e-4f;
}

std::array<float, 4> Only(GaitKind gait) {
    std::array<float, 4> mix{};
    mix[static_cast<std::size_t>(gait)] = 1;
    return mix;
}

struct GaitCase {
    const char* name;
    GaitKind gait;
    // Feet in the order they land over one stride, starting from the first of the gait (two
    // named in one string land together): LF, RF, LH, RH.
    std::vector<std::string> order;
    int fewestDown, mostDown;
};

class Footfalls : public ::testing::TestWithParam<GaitCase> {};

TEST_P(Footfalls, LandInTheGaitsOrderWithItsFeetDown) {
    const GaitCase& c = GetParam();
    const char* names[4] = {"LF", "RF", "LH", "RH"};
    // Landings: where a foot goes from folded to straight, in stride order.
    std::vector<std::pair<int, std::string>> landings;
    int fewest = 4, most = 0;
    BodyPose before = PoseAt(Only(c.gait), 1 - 1.0f / kSamples, 1);
    for (int i = 0; i < kSamples; ++i) {
        const BodyPose now = PoseAt(Only(c.gait), static_cast<float>(i) / kSamples, 1);
        int down = 0;
        for (int leg = 0; leg < 4; ++leg) {
            down += Down(now, leg) ? 1 : 0;
            if (Down(now, leg) && !Down(before, leg))
                landings.emplace_back(i, names[leg]);
        }
        fewest = std::min(fewest, down);
        most = std::max(most, down);
        before = now;
    }
    ASSERT_EQ(landings.size(), 4u) << "each foot lands once a stride";
    // Joined into beats (feet within 2 % of a stride of each other land together), rotated to
    // start where the expected order does.
    std::vector<std::string> beats;
    for (std::size_t k = 0; k < landings.size(); ++k) {
        if (k > 0 && landings[k].first - landings[k - 1].first <= kSamples / 50) {
            beats.back() += "+" + landings[k].second;
            std::string a = beats.back().substr(0, 2), b = landings[k].second;
            beats.back() = std::min(a, b) + "+" + std::max(a, b);
        } else {
            beats.push_back(landings[k].second);
        }
    }
    const auto first = std::find(beats.begin(), beats.end(), c.order.front());
    ASSERT_NE(first, beats.end()) << c.order.front() << " never lands alone";
    std::rotate(beats.begin(), first, beats.end());
    EXPECT_EQ(beats, c.order);
    EXPECT_EQ(fewest, c.fewestDown);
    EXPECT_EQ(most, c.mostDown);
}

INSTANTIATE_TEST_SUITE_P(Gaits, Footfalls,
                         ::testing::Values(
                             // Four-beat lateral, always two or three feet down.
                             GaitCase{"Walk", GaitKind::Walk, {"LH", "LF", "RH", "RF"}, 2, 3},
                             // Two-beat diagonal, with a moment of suspension.
                             GaitCase{"Trot", GaitKind::Trot, {"LF+RH", "LH+RF"}, 0, 2},
                             // Three beats on the left lead: RH; LH with RF; LF.
                             GaitCase{"Canter", GaitKind::Canter, {"RH", "LH+RF", "LF"}, 0, 3},
                             // Four beats on the left lead: RH, LH, RF, LF, then a long suspension.
                             GaitCase{"Gallop", GaitKind::Gallop, {"RH", "LH", "RF", "LF"}, 0, 2}),
                         CaseName<GaitCase>);

struct MixCase {
    const char* name;
    float speed;
    std::array<float, 4> mix;  // walk, trot, canter, gallop
};

class Mixes : public ::testing::TestWithParam<MixCase> {};

// From the speeds the kit's horse walks (6), runs (10) and sprints (14) at.
TEST_P(Mixes, FollowTheSpeed) {
    const MixCase& c = GetParam();
    const std::array<float, 4> mix = GaitMix(c.speed, 6, 10, 14);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(mix[i], c.mix[i], 1e-4f) << "gait " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, Mixes,
    ::testing::Values(MixCase{"Standing", 0, {1, 0, 0, 0}}, MixCase{"Walking", 6, {1, 0, 0, 0}},
                      MixCase{"IntoATrot", 7, {0.5f, 0.5f, 0, 0}},
                      MixCase{"Trotting", 8, {0, 1, 0, 0}}, MixCase{"Running", 10, {0, 0, 1, 0}},
                      MixCase{"Halfway", 12, {0, 0, 0.5f, 0.5f}},
                      MixCase{"Sprinting", 14, {0, 0, 0, 1}}, MixCase{"Faster", 30, {0, 0, 0, 1}}),
    CaseName<MixCase>);

struct UsedCase {
    const char* name;
    std::array<float, 4> mix;
    std::array<bool, 4> uses;  // walk, trot, canter, gallop
    std::array<float, 4> shown;
};

class Used : public ::testing::TestWithParam<UsedCase> {};

TEST_P(Used, GaitsAFigureNeverShowsGoToTheNearestItDoes) {
    const UsedCase& c = GetParam();
    const std::array<float, 4> shown = OnlyUsed(c.mix, c.uses);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(shown[i], c.shown[i], 1e-4f) << "gait " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Used,
    ::testing::Values(
        // A wolf: trot and gallop; its walk is a trot, its canter (as near both) a gallop.
        UsedCase{"WalkIntoTrot", {0.5f, 0.5f, 0, 0}, {false, true, false, true}, {0, 1, 0, 0}},
        UsedCase{"CanterIsAGallop",
                 {0, 0.25f, 0.75f, 0},
                 {false, true, false, true},
                 {0, 0.25f, 0, 0.75f}},
        // A boar only trots; a sheep only walks, however fast it is pushed.
        UsedCase{"OnlyATrot", {0, 0, 0.5f, 0.5f}, {false, true, false, false}, {0, 1, 0, 0}},
        UsedCase{"OnlyAWalk", {0, 0, 0, 1}, {true, false, false, false}, {1, 0, 0, 0}},
        UsedCase{"AllOfThem", {0, 0.3f, 0.7f, 0}, {true, true, true, true}, {0, 0.3f, 0.7f, 0}},
        UsedCase{
            "NoneKeepsAll", {0, 0.3f, 0.7f, 0}, {false, false, false, false}, {0, 0.3f, 0.7f, 0}}),
    CaseName<UsedCase>);

TEST(Gaits, FasterGaitsStepQuickerAndASlowWalkSlowsTheStride) {
    EXPECT_LT(Strides(Only(GaitKind::Walk), 6, 6), Strides(Only(GaitKind::Trot), 8, 6));
    EXPECT_LT(Strides(Only(GaitKind::Trot), 8, 6), Strides(Only(GaitKind::Canter), 10, 6));
    EXPECT_LT(Strides(Only(GaitKind::Canter), 10, 6), Strides(Only(GaitKind::Gallop), 14, 6));
    EXPECT_LT(Strides(Only(GaitKind::Walk), 2, 6), Strides(Only(GaitKind::Walk), 6, 6));
}

TEST(Gaits, StandingStillHoldsEveryJointAtRest) {
    const BodyPose still = PoseAt(Only(GaitKind::Gallop), 0.3f, 0);
    for (const LegPose& leg : still.legs) {
        EXPECT_EQ(leg.swing, 0);
        EXPECT_EQ(leg.bend, 0);
    }
    EXPECT_EQ(still.rise, 0);
}

TEST(Gaits, AJumpFoldsTheForelegsAtTheKneesAndTheHindLegsAtTheHocks) {
    const BodyPose tucked = TuckedPose();
    for (const LegPose& leg : tucked.legs)
        EXPECT_GT(leg.bend, 70);
    // The forelegs reach forward over the bar, the hind legs trail.
    EXPECT_GT(tucked.legs[kLeftFore].swing, 0);
    EXPECT_LT(tucked.legs[kLeftHind].swing, 0);
    const BodyPose half = Blend(PoseAt(Only(GaitKind::Canter), 0, 0), tucked, 0.5f);
    EXPECT_NEAR(half.legs[kRightFore].bend, tucked.legs[kRightFore].bend / 2, 1e-4f);
}

}  // namespace
}  // namespace animation::testing
