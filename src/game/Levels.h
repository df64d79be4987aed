// How many levels each mode has: the level tables, the customisation scene's grids and the
// outcome's "last level" checks all count from here.
#pragma once

namespace game {

struct Levels {
    static constexpr int kCareer = 14;  // level 0, the tutorial level, and 13 more
    static constexpr int kRace = 6;
};

}  // namespace game
