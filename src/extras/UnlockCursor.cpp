/*
 * Releases the cursor once at start; a lock set afterwards stays, as nothing here checks again.
 */
#include "UnlockCursor.h"

#include "engine/Engine.h"
#include "input/Input.h"

namespace extras {

void UnlockCursor::Start() {
    auto& input = engine().Get<input::Input>();
    input.SetCursorLocked(false);
    input.SetCursorVisible(true);
}

}  // namespace extras
