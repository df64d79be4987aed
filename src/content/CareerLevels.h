// The content of the career levels with a task of the horse's own: the tutorial (walk, look
// around, eat), eating, sleeping at home, finding the mate and bringing it home, the jump course
// and drinking. Each is the `content` of its row in the level table.
#pragma once

#include "LevelContent.h"

namespace content {

struct CareerLevels {
    static void Tutorial(const LevelBuild& build);  // level 0
    static void Eating(const LevelBuild& build);    // level 1
    static void Sleeping(const LevelBuild& build);  // level 4
    static void Mate(const LevelBuild& build);      // level 7
    static void Jumping(const LevelBuild& build);   // level 11
    static void Drinking(const LevelBuild& build);  // level 12
};

}  // namespace content
