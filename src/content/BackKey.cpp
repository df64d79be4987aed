/*
 * Runs `action` when the back key goes down; with none set, the key is not even read.
 */
#include "BackKey.h"

#include "engine/Engine.h"
#include "input/Input.h"

namespace content {

void BackKey::Update() {
    if (action && engine().Get<input::Input>().GetKeyDown(input::kBackKey))
        action();
}

}  // namespace content
