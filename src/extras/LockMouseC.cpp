/*
 * Sets the shared cursor state once at start; nothing here holds it, so later changes by other
 * code stand.
 */
#include "LockMouseC.h"

#include "engine/Engine.h"
#include "input/Input.h"

namespace extras {

void LockMouseC::Start() {
    auto& input = engine().Get<input::Input>();
    input.SetCursorLocked(true);
    input.SetCursorVisible(false);
}

}  // namespace extras
