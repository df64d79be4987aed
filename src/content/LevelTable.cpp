#include "LevelTable.h"

#include <array>

#include "CareerLevels.h"
#include "DestroyLevels.h"
#include "HuntLevels.h"
#include "RaceCourses.h"

namespace content {

namespace {

// The meadow's open grass lies south of the feeding spot and between the rocks; every start
// and goal below stays on it, so that a straight walk reaches the goal.
constexpr std::array<LevelSetup, LevelTable::kCareerLevels> kCareer{{
    {.timeLimit = 120,
     .task = "Learn to walk and look around, then find the hay and eat.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &CareerLevels::Tutorial},
    {.timeLimit = 90,
     .task = "You are hungry. Find the mushroom and eat it.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &CareerLevels::Eating},
    {.timeLimit = 90,
     .task = "Race the wild horse to the flags when the countdown ends.",
     .horseStart = {.x = 0, .y = 0.05f, .z = -2},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &BuildCareerRace},
    {.timeLimit = 120,
     .task = "Wolves on the meadow! Kick four of them down.",
     .horseStart = {.x = 2, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &HuntLevels::BuildFourKillHunt},
    {.timeLimit = 100,
     .task = "You are tired. Go into the stable and sleep.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 2},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &CareerLevels::Sleeping},
    {.timeLimit = 150,
     .task = "Break ten fences on the hill.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &BuildBreakableProps},
    {.timeLimit = 150,
     .task = "Break ten boxes by the river.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 90,
     .cutSceneSeconds = 3,
     .content = &BuildBreakableProps},
    {.timeLimit = 120,
     .task = "Find your mate and bring it home.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &CareerLevels::Mate},
    {.timeLimit = 180,
     .task = "Break ten crates in the jungle.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &BuildBreakableProps},
    {.timeLimit = 180,
     .task = "Two wild boars roam the meadow. Hunt them both.",
     .horseStart = {.x = 1, .y = 0.05f, .z = 1},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &HuntLevels::BuildTwoKillHunt},
    {.timeLimit = 200,
     .task = "A wolf pack hunts the meadow. Kick three wolves down.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &HuntLevels::BuildThreeKillHunt},
    {.timeLimit = 120,
     .task = "Jump along the course to the pen.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &CareerLevels::Jumping},
    {.timeLimit = 140,
     .task = "You are thirsty. Drink at the lake.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &CareerLevels::Drinking},
    {.timeLimit = 200,
     .task = "Drive off the two wolves, then go into the pen.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .cutSceneSeconds = 3,
     .content = &HuntLevels::BuildPenLevel},
}};

constexpr std::array<LevelSetup, LevelTable::kRaceLevels> kRace{{
    {.timeLimit = 90,
     .task = "Walk into the start line, then beat the wild horse to the flags.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .riderStart = {.x = 1.5f, .y = 0.05f, .z = 0},
     .cutSceneSeconds = 2,
     .content = &BuildRaceCourse},
    {.timeLimit = 90,
     .task = "Beat two wild horses past the farm cart.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .riderStart = {.x = 1.5f, .y = 0.05f, .z = 0},
     .cutSceneSeconds = 2,
     .content = &BuildRaceCourse},
    {.timeLimit = 100,
     .task = "Beat two wild horses over the hills.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .riderStart = {.x = 1.5f, .y = 0.05f, .z = 0},
     .cutSceneSeconds = 2,
     .content = &BuildRaceCourse},
    {.timeLimit = 100,
     .task = "Beat three wild horses along the river.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .riderStart = {.x = 1.5f, .y = 0.05f, .z = 0},
     .cutSceneSeconds = 2,
     .content = &BuildRaceCourse},
    {.timeLimit = 110,
     .task = "Beat three wild horses through the jungle.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .riderStart = {.x = 1.5f, .y = 0.05f, .z = 0},
     .cutSceneSeconds = 2,
     .content = &BuildRaceCourse},
    {.timeLimit = 120,
     .task = "Beat four wild horses in the great race.",
     .horseStart = {.x = 0, .y = 0.05f, .z = 0},
     .horseYaw = 0,
     .riderStart = {.x = 1.5f, .y = 0.05f, .z = 0},
     .cutSceneSeconds = 2,
     .content = &BuildRaceCourse},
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
