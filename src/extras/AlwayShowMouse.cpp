/*
 * Undoes a cursor lock on its next update; a cursor that is hidden but not locked stays hidden.
 */
#include "AlwayShowMouse.h"

#include "engine/Engine.h"
#include "input/Input.h"

namespace extras {

void AlwayShowMouse::Update() {
    auto& input = engine().Get<input::Input>();
    if (input.cursorLocked()) {
        input.SetCursorLocked(false);
        input.SetCursorVisible(true);
    }
}

}  // namespace extras
