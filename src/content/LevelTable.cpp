#include "LevelTable.h"

#include <array>

#include "CareerLevels.h"

namespace content {

namespace {

using engine::Vec3;

// The meadow's open grass lies south of the feeding spot and between the rocks; every start
// and goal below stays on it, so that a straight walk reaches the goal.
constexpr std::array<LevelSetup, LevelTable::kCareerLevels> kCareer{{
    {120,
     "Learn to walk and look around, then find the hay and eat.",
     {0, 0.05f, 0},
     0,
     {},
     3,
     {0, 0, 12},
     &CareerLevels::Tutorial},
    {90,
     "You are hungry. Find the mushroom and eat it.",
     {0, 0.05f, 0},
     0,
     {},
     3,
     {0, 0, 13},
     &CareerLevels::Eating},
    {90, "Wait for the countdown, then reach the stable.", {0, 0.05f, -2}, 0, {}, 3, {-2, 0, 12}},
    {120, "Break ten fences on the farm.", {2, 0.05f, 0}, 0, {}, 3, {2, 0, 14}},
    {100,
     "You are tired. Go into the stable and sleep.",
     {0, 0.05f, 2},
     0,
     {},
     3,
     {4, 0, 15},
     &CareerLevels::Sleeping},
    {150, "Hunt three wolves in the hills.", {-2, 0.05f, 0}, 0, {}, 3, {-3, 0, 13}},
    {150, "Break the boxes by the river.", {0, 0.05f, 0}, 90, {}, 3, {12, 0, 2}},
    {120,
     "Find your mate and bring it home.",
     {0, 0.05f, 0},
     0,
     {},
     3,
     {1, 0, 16},
     &CareerLevels::Mate},
    {180, "Hunt five wild boars in the jungle.", {0, 0.05f, 0}, 0, {}, 3, {-4, 0, 14}},
    {180, "Break the crates at the water.", {1, 0.05f, 1}, 0, {}, 3, {1, 0, 15}},
    {200, "Hunt the pack leader.", {0, 0.05f, 0}, 0, {}, 3, {5, 0, 16}},
    {120,
     "Jump along the course to the pen.",
     {0, 0.05f, 0},
     0,
     {},
     3,
     {0, 0, 18},
     &CareerLevels::Jumping},
    {140,
     "You are thirsty. Drink at the lake.",
     {0, 0.05f, 0},
     0,
     {},
     3,
     {-2, 0, 17},
     &CareerLevels::Drinking},
    {200, "Lead your family back to the farm.", {0, 0.05f, 0}, 0, {}, 3, {3, 0, 18}},
}};

constexpr std::array<LevelSetup, LevelTable::kRaceLevels> kRace{{
    {90, "Win the race on the meadow track.", {0, 0.05f, 0}, 0, {1.5f, 0.05f, 0}, 2, {0, 0, 15}},
    {90, "Win the race through the farm.", {0, 0.05f, 0}, 0, {1.5f, 0.05f, 0}, 2, {2, 0, 16}},
    {100, "Win the race over the hills.", {0, 0.05f, 0}, 0, {1.5f, 0.05f, 0}, 2, {-2, 0, 16}},
    {100, "Win the race along the river.", {0, 0.05f, 0}, 0, {1.5f, 0.05f, 0}, 2, {4, 0, 17}},
    {110, "Win the race through the jungle.", {0, 0.05f, 0}, 0, {1.5f, 0.05f, 0}, 2, {-4, 0, 17}},
    {120, "Win the great race around the lake.", {0, 0.05f, 0}, 0, {1.5f, 0.05f, 0}, 2, {0, 0, 18}},
}};

}  // namespace

std::span<const LevelSetup> LevelTable::Career() {
    return kCareer;
}

std::span<const LevelSetup> LevelTable::Race() {
    return kRace;
}

}  // namespace content
