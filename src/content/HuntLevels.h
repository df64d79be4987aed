// The hunting levels of career mode and the pen level: enemies ("Enemy") that wait in their
// places across the meadow and chase the horse once it comes near, each down on its third kick.
// Level 3 hunts four of them, level 9 two, level 10 three; the kill counter on the HUD shows the
// count. On level 13 the horse drives off two, then walks into the pen (`cagepencheck`).
#pragma once

#include "LevelContent.h"

namespace content {

struct HuntLevels {
    static constexpr int kEnemyHealth = 30;  // three kicks
    static constexpr int kBite = 5;

    static void BuildFourKillHunt(const LevelBuild& build);
    static void BuildTwoKillHunt(const LevelBuild& build);
    static void BuildThreeKillHunt(const LevelBuild& build);
    static void BuildPenLevel(const LevelBuild& build);
};

}  // namespace content
