// Free mode's story state, shared by the whole game: the current player character, the story
// variables, and the flags that hold the world, the player or the camera still during events,
// menus and riding. The kit's event, shop and mount parts write the flags; enemies, checks and
// triggers only read them.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Statics.h"

namespace freemode {

class GlobalConditionC {
public:
    static constexpr int kEventVars = 20;

    static inline engine::Static<engine::Handle<engine::GameObject>> mainPlayer;
    static inline engine::Static<std::array<int, kEventVars>> eventVar;
    static inline engine::Static<bool> freezeAll{false};
    static inline engine::Static<bool> freezePlayer{false};
    static inline engine::Static<bool> interacting{false};
    static inline engine::Static<bool> freezeCam{false};
    static inline engine::Static<int> playerId{0};
};

}  // namespace freemode
