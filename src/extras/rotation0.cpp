/*
 * Resets the world rotation on each enable; in between, other code may turn the object freely.
 */
#include "rotation0.h"

#include "engine/Engine.h"

namespace extras {

void rotation0::OnEnable() {
    transform().SetRotation(engine::Quat::Identity());
}

}  // namespace extras
