#include "IgnorePlayerCollisionC.h"

#include "engine/Engine.h"
#include "freemode/GlobalConditionC.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"

namespace combat {

void IgnorePlayerCollisionC::Start() {
    StartCoroutine(IgnoreAfterDelay());
}

engine::Routine IgnorePlayerCollisionC::IgnoreAfterDelay() {
    co_await engine::WaitForSeconds{kDelay};
    engine::GameObject* player = freemode::GlobalConditionC::mainPlayer->get();
    if (!player)
        co_return;
    auto* playerCollider = player->GetComponent<physics::Collider>();
    auto* own = gameObject().GetComponent<physics::Collider>();
    auto* world = engine().TryGet<physics::PhysicsWorld>();
    if (!playerCollider || !own || !world) {
        log().Error(gameObject().name() +
                    ": IgnorePlayerCollisionC needs a collider here, on the main player and a"
                    " physics world");
        co_return;
    }
    world->IgnoreCollision(*playerCollider, *own);
}

}  // namespace combat
