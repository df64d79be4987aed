/*
 * Re-aims at the player's current position each frame; with no player the rotation stays as it
 * was.
 */
#include "Target.h"

#include "engine/Engine.h"

namespace career {

void Target::Update() {
    if (const engine::GameObject* p = player.get())
        transform().LookAt(p->transform().position());
}

}  // namespace career
