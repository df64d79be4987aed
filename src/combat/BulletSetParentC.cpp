#include "BulletSetParentC.h"

#include "engine/Engine.h"
#include "kit/BulletStatus.h"

namespace combat {

void BulletSetParentC::Start() {
    projectile_.Arm(*this, "BulletSetParentC", hitEffect);
    if (setRotation)
        transform().SetEulerAngles(rotationSetTo);
    const kit::BulletStatus* bullet = projectile_.bullet();
    engine::GameObject* shooter = bullet ? bullet->shooter.get() : nullptr;
    if (shooter) {
        engine::Transform& parent = shooter->transform();
        transform().SetParent(&parent);
        const engine::Vec3 at = transform().position();
        transform().SetPosition({at.x, at.y, parent.position().z});
    } else {
        log().Error(gameObject().name() + ": BulletSetParentC has no shooter to hold on to");
    }
    engine().Destroy(&gameObject(), duration);
}

void BulletSetParentC::OnTriggerEnter(physics::Collider& other) {
    // The bomb is the straight shots' end: an attached one only shows its hit effect.
    if (!penetrate)
        projectile_.StopAtWall(*this, other, hitEffect, false);
}

}  // namespace combat
