#include "BulletShotC.h"

#include "engine/Engine.h"

namespace combat {

void BulletShotC::Start() {
    projectile_.Arm(*this, "BulletShotC", hitEffect);
    engine().Destroy(&gameObject(), duration);
}

void BulletShotC::Update() {
    Projectile::Fly(*this, relativeDirection, Speed);
}

void BulletShotC::OnTriggerEnter(physics::Collider& other) {
    projectile_.StopAtWall(*this, other, hitEffect, true);
}

}  // namespace combat
