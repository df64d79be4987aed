/*
 * Scales the turn by frame time, so frame rate doesn't change the spin.
 */
#include "RewardScript.h"

#include "engine/Engine.h"

namespace rewards {

void RewardScript::Update() {
    transform().Rotate({0, 0, speed * time().deltaTime()});
}

}  // namespace rewards
