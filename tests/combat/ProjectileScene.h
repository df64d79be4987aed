// A career level (not a hunting one) with physics, for the projectiles and hazard zones: walls,
// characters with bodies and the game's status, and shots made from templates and armed by a
// shooter as the enemies and the player's attacks arm them.
#pragma once

#include <functional>
#include <string>

#include "CombatScene.h"
#include "engine/Template.h"
#include "kit/BulletStatus.h"

namespace combat::testing {

class ProjectileScene : public CombatScene {
protected:
    ProjectileScene();

    // A solid wall tagged "Wall", a box of `size` centred at `at`.
    engine::GameObject& Wall(engine::Vec3 at, engine::Vec3 size = {4, 4, 1});
    // A character tagged `tag` standing at `at`, with a character controller and the status.
    Status& Body(std::string tag, engine::Vec3 at, int health = 1000);
    // A projectile template: a small trigger sphere, a rigid body (not kinematic: arming makes
    // it so), the bullet status and what `parts` adds (its motion behaviour).
    static engine::TemplateRef ShotTemplate(
        const std::function<void(engine::GameObject&)>& parts,
        const std::function<void(kit::BulletStatus&)>& bullet = {});
    // A copy of `tmpl` at `at` facing along +z, armed by `shooter` with attack 20 and magic
    // attack 20 for the side `side`.
    engine::GameObject& Fire(const engine::TemplateRef& tmpl, engine::Vec3 at,
                             const std::string& side = "Player",
                             engine::GameObject* shooter = nullptr);

    // Gives the shot a bomb of `radius` that shows the "Blast".
    void ArmBomb(kit::BulletStatus& bullet, float radius) const;

    // The hit effect and bomb effect the shots carry (named "Spark" and "Blast").
    const engine::TemplateRef spark;
    const engine::TemplateRef blast;
};

}  // namespace combat::testing
