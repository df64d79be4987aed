/*
 * Keeps the career and race levels in two compile-time tables and hands them out as read-only
 * spans. A level is found by its position, so moving a row renumbers the levels after it; the
 * menu's tutorial offer, for one, counts on career row 0 being the tutorial. Each row joins plain
 * settings to the builder that makes the level's content, and rows may share a builder, as the
 * three break-ten levels do.
 */
#include "LevelTable.h"

#include <array>

#include "CareerLevels.h"
#include "DestroyLevels.h"
#include "HuntLevels.h"
#include "RaceCourses.h"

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
     &CareerLevels::Tutorial},
    {90,
     "You are hungry. Find the mushroom and eat it.",
     {0, 0.05f, 0},
     0,
     {},
     3,
     &CareerLevels::Eating},
    {90,
     "Race the wild horse to the flags when the countdown ends.",
     {0, 0.05f, -2},
     0,
     {},
     3,
     BuildCareerRace},
    {120,
     "Wolves on the meadow! Kick four of them down.",
     {2, 0.05f, 0},
     0,
     {},
     3,
     HuntLevels::BuildFourKillHunt},
    {100,
     "You are tired. Go into the stable and sleep.",
     {0, 0.05f, 2},
     0,
     {},
     3,
     &CareerLevels::Sleeping},
    {150, "Break ten fences on the hill.", {0, 0.05f, 0}, 0, {}, 3, BuildBreakableProps},
    {150, "Break ten boxes by the river.", {0, 0.05f, 0}, 90, {}, 3, BuildBreakableProps},
    {120, "Find your mate and bring it home.", {0, 0.05f, 0}, 0, {}, 3, &CareerLevels::Mate},
    {180, "Break ten crates in the jungle.", {0, 0.05f, 0}, 0, {}, 3, BuildBreakableProps},
    {180,
     "Two wild boars roam the meadow. Hunt them both.",
     {1, 0.05f, 1},
     0,
     {},
     3,
     HuntLevels::BuildTwoKillHunt},
    {200,
     "A wolf pack hunts the meadow. Kick three wolves down.",
     {0, 0.05f, 0},
     0,
     {},
     3,
     HuntLevels::BuildThreeKillHunt},
    {120, "Jump along the course to the pen.", {0, 0.05f, 0}, 0, {}, 3, &CareerLevels::Jumping},
    {140, "You are thirsty. Drink at the lake.", {0, 0.05f, 0}, 0, {}, 3, &CareerLevels::Drinking},
    {200,
     "Drive off the two wolves, then go into the pen.",
     {0, 0.05f, 0},
     0,
     {},
     3,
     HuntLevels::BuildPenLevel},
}};

// The six rows differ only in time limit and task text; the builder, the starts and the two-second
// cut-scene are the same. The rider starts 1.5 m to the side of the horse along x. The array's
// size is fixed by kRaceLevels: a seventh row would not compile, but a missing one would silently
// leave an empty level at the end.
constexpr std::array<LevelSetup, LevelTable::kRaceLevels> kRace{{
    {90,
     "Walk into the start line, then beat the wild horse to the flags.",
     {0, 0.05f, 0},
     0,
     {1.5f, 0.05f, 0},
     2,
     BuildRaceCourse},
    {90,
     "Beat two wild horses past the farm cart.",
     {0, 0.05f, 0},
     0,
     {1.5f, 0.05f, 0},
     2,
     BuildRaceCourse},
    {100,
     "Beat two wild horses over the hills.",
     {0, 0.05f, 0},
     0,
     {1.5f, 0.05f, 0},
     2,
     BuildRaceCourse},
    {100,
     "Beat three wild horses along the river.",
     {0, 0.05f, 0},
     0,
     {1.5f, 0.05f, 0},
     2,
     BuildRaceCourse},
    {110,
     "Beat three wild horses through the jungle.",
     {0, 0.05f, 0},
     0,
     {1.5f, 0.05f, 0},
     2,
     BuildRaceCourse},
    {120,
     "Beat four wild horses in the great race.",
     {0, 0.05f, 0},
     0,
     {1.5f, 0.05f, 0},
     2,
     BuildRaceCourse},
}};

}  // namespace

// The span points into static storage, so callers may keep it for the whole run. It does not check
// an index: the range is 0 to 13.
std::span<const LevelSetup> LevelTable::Career() {
    return kCareer;
}

// Same lifetime as Career(), with indices from 0 to 5.
std::span<const LevelSetup> LevelTable::Race() {
    return kRace;
}

}  // namespace content
