// Shows or hides an optional scene object: a behaviour's references are optional, and an
// absent one is skipped.
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get())
        o->SetActive(shown);
}

}  // namespace game
