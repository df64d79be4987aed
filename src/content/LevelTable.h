// The levels of career and race mode: for each, its time limit, its task text, where the horse
// (and in race mode the rider) starts, how long its opening cut-scene runs, and which builder
// makes its content.
#pragma once

#include <span>
#include <string_view>

#include "LevelContent.h"
#include "engine/Math.h"
#include "game/Levels.h"

namespace content {

struct LevelSetup {
    float timeLimit = 0;             // seconds on the level clock
    std::string_view task;           // the task text of the start and information panels
    engine::Vec3 horseStart;         // on the ground
    float horseYaw = 0;              // degrees about the vertical
    engine::Vec3 riderStart;         // race mode only
    float cutSceneSeconds = 0;       // how long the opening cut-scene runs
    LevelContent content = nullptr;  // builds what the level holds: its task, course, props or prey
    // On the levels with a counter: what it counts, in a word, and its picture.
    std::string_view counter;
    std::string_view counterIcon;
};

struct LevelTable {
    static constexpr int kCareerLevels = game::Levels::kCareer;
    static constexpr int kRaceLevels = game::Levels::kRace;

    static std::span<const LevelSetup> Career();
    static std::span<const LevelSetup> Race();
};

}  // namespace content
