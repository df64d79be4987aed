#include "Projectile.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "kit/BulletStatus.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"

namespace combat {

void Projectile::Arm(engine::Component& motion, std::string_view behaviour,
                     engine::TemplateRef& hitEffect) {
    engine::GameObject& projectile = motion.gameObject();
    if (auto* body = projectile.GetComponent<physics::Rigidbody>()) {
        body->SetIsKinematic(true);
    } else {
        motion.log().Error(fmt::format("{} on \"{}\": no rigid body, so no wall stops it",
                                       behaviour, projectile.name()));
    }
    auto* bullet = projectile.GetComponent<kit::BulletStatus>();
    if (!bullet) {
        motion.log().Error(fmt::format("{} on \"{}\": no BulletStatus, so the shot hurts nobody",
                                       behaviour, projectile.name()));
        return;
    }
    bullet_ = engine::Handle<kit::BulletStatus>(bullet);
    hitEffect = bullet->hitEffect;
}

void Projectile::Fly(engine::Component& motion, engine::Vec3 relativeDirection, float speed) {
    engine::Transform& at = motion.transform();
    at.SetPosition(at.position() +
                   at.rotation() * relativeDirection * speed * motion.time().deltaTime());
}

bool Projectile::StopAtWall(engine::Component& motion, const physics::Collider& other,
                            const engine::TemplateRef& hitEffect, bool explode) {
    if (!other.gameObject().CompareTag(kWallTag))
        return false;
    if (stopped_)
        return true;
    stopped_ = true;
    engine::Engine& engine = motion.engine();
    const engine::Transform& at = motion.transform();
    if (hitEffect)
        engine.Instantiate(hitEffect, at.position(), at.rotation());
    kit::BulletStatus* bullet = bullet_.get();
    if (explode && bullet && bullet->bombHitSetting.enable)
        bullet->ExplosionDamage();
    engine.Destroy(&motion.gameObject());
    return true;
}

}  // namespace combat
