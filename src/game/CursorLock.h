// Locks and hides the mouse cursor for play, or frees and shows it for a menu. Without the
// input subsystem (a test scene) there is no cursor to change.
#pragma once

#include "engine/Engine.h"
#include "input/Input.h"

namespace game {

inline void SetCursorLocked(engine::Engine& engine, bool locked) {
    if (auto* input = engine.TryGet<input::Input>()) {
        input->SetCursorLocked(locked);
        input->SetCursorVisible(!locked);
    }
}

}  // namespace game
