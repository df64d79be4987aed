// The story's hold on the game, one flag each: the world held still by a scripted event or a
// dialogue (enemies idle, checks and triggers off), the player's own control taken away (while
// riding, in a cut-scene), a menu such as a shop open, the camera held by an event. The kit's
// event, shop and mount parts write them; the game's story state (freemode::GlobalConditionC)
// names these same flags, so there is only ever one of each.
#pragma once

#include "engine/Statics.h"

namespace kit {

struct StoryFlags {
    static inline engine::Static<bool> freezeAll{false};
    static inline engine::Static<bool> freezePlayer{false};
    static inline engine::Static<bool> interacting{false};
    static inline engine::Static<bool> freezeCam{false};
};

}  // namespace kit
