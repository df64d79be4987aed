#include "ProjectileScene.h"

#include "engine/Engine.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace combat::testing {

ProjectileScene::ProjectileScene()
    : spark(engine::MakeTemplate("Spark", [](engine::GameObject&) {})),
      blast(engine::MakeTemplate("Blast", [](engine::GameObject&) {})) {
    Enter(1);
}

engine::GameObject& ProjectileScene::Wall(engine::Vec3 at, engine::Vec3 size) {
    engine::GameObject& wall = e.CreateObject("Wall");
    wall.SetTag("Wall");
    wall.transform().SetPosition(at);
    wall.AddComponent<physics::BoxCollider>().SetSize(size);
    return wall;
}

Status& ProjectileScene::Body(std::string tag, engine::Vec3 at, int health) {
    engine::GameObject& object = e.CreateObject(tag + "Body");
    object.SetTag(std::move(tag));
    object.transform().SetPosition(at);
    object.AddComponent<physics::CharacterController>();
    return object.AddComponentWith<Status>([&](Status& s) {
        s.maxHealth = health;
        s.health = health;
    });
}

engine::TemplateRef ProjectileScene::ShotTemplate(
    const std::function<void(engine::GameObject&)>& parts,
    const std::function<void(kit::BulletStatus&)>& bullet) {
    return engine::MakeTemplate("Shot", [parts, bullet](engine::GameObject& root) {
        root.AddComponentWith<physics::SphereCollider>([](physics::SphereCollider& c) {
            c.SetRadius(0.25f);
            c.SetIsTrigger(true);
        });
        root.AddComponent<physics::Rigidbody>();
        root.AddComponentWith<kit::BulletStatus>([&](kit::BulletStatus& b) {
            if (bullet)
                bullet(b);
        });
        if (parts)
            parts(root);
    });
}

void ProjectileScene::ArmBomb(kit::BulletStatus& bullet, float radius) const {
    bullet.bombHitSetting.enable = true;
    bullet.bombHitSetting.bombEffect = blast;
    bullet.bombHitSetting.bombRadius = radius;
}

engine::GameObject& ProjectileScene::Fire(const engine::TemplateRef& tmpl, engine::Vec3 at,
                                          const std::string& side, engine::GameObject* shooter) {
    engine::GameObject& shot = e.Instantiate(tmpl, at, engine::Quat{});
    if (auto* bullet = shot.GetComponent<kit::BulletStatus>())
        bullet->Setting(20, 20, side, engine::Handle<engine::GameObject>(shooter));
    return shot;
}

}  // namespace combat::testing
