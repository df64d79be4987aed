#include "DelayBulletMove.h"

#include "engine/Engine.h"

namespace combat {

void DelayBulletMove::Start() {
    projectile_.Arm(*this, "DelayBulletMove", hitEffect);
    StartCoroutine(Launch());
}

engine::Routine DelayBulletMove::Launch() {
    co_await engine::WaitForSeconds{delay};
    moving = true;
    // Its lifetime counts from the launch: the wait is not part of it.
    engine().Destroy(&gameObject(), duration);
}

void DelayBulletMove::Update() {
    if (moving)
        Projectile::Fly(*this, relativeDirection, speed);
}

void DelayBulletMove::OnTriggerEnter(physics::Collider& other) {
    projectile_.StopAtWall(*this, other, hitEffect, true);
}

}  // namespace combat
