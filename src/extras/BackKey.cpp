/*
 * Polls the back key each frame and calls the stored callback; an empty one is skipped, since
 * calling it would throw.
 */
#include "BackKey.h"

#include "engine/Engine.h"
#include "input/Input.h"

namespace extras {

void BackKey::Update() {
    if (action && engine().Get<input::Input>().GetKeyDown(input::kBackKey))
        action();
}

}  // namespace extras
