#include "FreeShots.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "MeshShape.h"
#include "SceneWidgets.h"
#include "WorldLook.h"
#include "combat/BulletChildGetDamageC.h"
#include "combat/BulletSetParentC.h"
#include "combat/BulletShotC.h"
#include "combat/DelayBulletMove.h"
#include "combat/HealingSkillC.h"
#include "combat/IgnorePlayerCollisionC.h"
#include "engine/GameObject.h"
#include "extras/AutoAddForce.h"
#include "extras/AutoSetRotation.h"
#include "extras/DestroyObjectC.h"
#include "extras/rotation0.h"
#include "freemode/SpawnPetC.h"
#include "graphics/Primitives.h"
#include "kit/BulletStatus.h"
#include "kit/DamagePopup.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace content {

namespace {

using engine::GameObject;
using engine::TemplateRef;

// A projectile's common parts: the trigger sphere, the body, the bullet status.
void ShotBody(GameObject& root, float radius, const std::function<void(kit::BulletStatus&)>& arm) {
    root.AddComponentWith<physics::SphereCollider>([radius](physics::SphereCollider& c) {
        c.SetRadius(radius);
        c.SetIsTrigger(true);
    });
    root.AddComponent<physics::Rigidbody>();
    root.AddComponentWith<kit::BulletStatus>([&](kit::BulletStatus& b) {
        b.popup = FreeShots::Popup();
        if (arm)
            arm(b);
    });
}

// A thrust ahead of its shooter: `reach` metres in `seconds`.
TemplateRef Thrust(std::string name, float radius, float reach, float seconds,
                   std::function<void(kit::BulletStatus&)> arm, bool fromThePlayer) {
    return engine::MakeTemplate(std::move(name), [=](GameObject& root) {
        ShotBody(root, radius, arm);
        root.AddComponentWith<combat::BulletShotC>([&](combat::BulletShotC& s) {
            s.Speed = reach / seconds;
            s.duration = seconds;
        });
        // It starts inside the horse's own body.
        if (fromThePlayer)
            root.AddComponent<combat::IgnorePlayerCollisionC>();
    });
}

}  // namespace

TemplateRef FreeShots::Kick() {
    // Wide: a horse kicks out ahead and with its hind legs, whoever is at its flanks.
    static const TemplateRef kick = Thrust(
        "Kick", 1.6f, 1.4f, 0.15f, [](kit::BulletStatus& b) { b.hitEffect = Spark(); }, true);
    return kick;
}

TemplateRef FreeShots::StampWave() {
    static const TemplateRef wave = engine::MakeTemplate("StampWave", [](GameObject& root) {
        const auto earth = [](kit::BulletStatus& b) {
            b.AttackType = kit::AtkType::Magic;
            b.element = kit::Elementala::Earth;
            b.penetrate = true;  // it shakes everyone it reaches
        };
        ShotBody(root, kStampCore, [&](kit::BulletStatus& b) {
            earth(b);
            b.damage = 6;
        });
        root.AddComponentWith<combat::BulletSetParentC>([](combat::BulletSetParentC& s) {
            s.duration = 0.4f;
            s.penetrate = true;
        });
        // The wave's outer ring: shards that the shooter does not arm, so each takes the core's
        // damage. Each has a body of its own, so that what it touches is its hit, not the core's.
        for (int i = 0; i < kStampShards; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) /
                                static_cast<float>(kStampShards);
            GameObject& shard = AddChild(root, "WaveShard");
            shard.transform().SetLocalPosition(
                {kStampShardRing * std::sin(angle), 0, kStampShardRing * std::cos(angle)});
            shard.AddComponentWith<combat::BulletChildGetDamageC>(
                [&](combat::BulletChildGetDamageC& c) {
                    c.master = engine::Handle<GameObject>(root);
                });
            ShotBody(shard, kStampShard, earth);
            shard.GetComponent<physics::Rigidbody>()->SetIsKinematic(true);
        }
        AddShapeChild(root, "Ring", {0, 0.05f, 0},
                      graphics::Primitives::Cylinder(kStampShardRing + kStampShard, 0.1f, 24),
                      PlainMaterial("Dust", {0.72f, 0.62f, 0.45f, 0.6f}));
    });
    return wave;
}

TemplateRef FreeShots::Whinny() {
    static const TemplateRef whinny = engine::MakeTemplate("Whinny", [](GameObject& root) {
        root.AddComponent<kit::BulletStatus>();
        root.AddComponentWith<combat::HealingSkillC>([](combat::HealingSkillC& h) {
            h.hpRestore = 40;
            h.Popup = Popup();
            h.effectRadius = 12;  // the herd round the horse
        });
    });
    return whinny;
}

TemplateRef FreeShots::CallFoal(TemplateRef pet) {
    return engine::MakeTemplate("CallFoal", [pet](GameObject& root) {
        root.AddComponent<kit::BulletStatus>();
        root.AddComponentWith<freemode::SpawnPetC>([&](freemode::SpawnPetC& s) {
            s.petPrefab = pet;
            s.autoSetLvStatus = true;
            s.minStatus = {.atk = 6, .def = 2, .matk = 2, .mdef = 2, .maxHealth = 80, .maxMana = 0};
            s.maxStatus = {
                .atk = 300, .def = 100, .matk = 100, .mdef = 100, .maxHealth = 3000, .maxMana = 0};
        });
    });
}

TemplateRef FreeShots::FoalKick() {
    static const TemplateRef kick = Thrust("FoalKick", 0.6f, 1.2f, 0.15f, {}, false);
    return kick;
}

TemplateRef FreeShots::Snap() {
    static const TemplateRef snap = Thrust("Snap", 0.7f, 1.8f, 0.2f, {}, false);
    return snap;
}

TemplateRef FreeShots::FoxFire() {
    static const TemplateRef fire = engine::MakeTemplate("FoxFire", [](GameObject& root) {
        ShotBody(root, 0.4f, [](kit::BulletStatus& b) {
            b.AttackType = kit::AtkType::Magic;
            b.element = kit::Elementala::Fire;
            b.hitEffect = Scorch();
            // Thrown at a wall it bursts, and whoever stands by the wall is singed.
            b.bombHitSetting = {.enable = true, .bombEffect = FireBurst(), .bombRadius = 3};
        });
        // It gathers at the fox's mouth a moment, so the horse sees it coming.
        root.AddComponentWith<combat::DelayBulletMove>([](combat::DelayBulletMove& s) {
            s.delay = kFoxFireHover;
            s.speed = 12;
            s.duration = 1;
            s.shooterTag = "Enemy";
        });
        AddMeshShape(root, graphics::Primitives::Sphere(0.35f),
                     PlainMaterial("Fire", {1.0f, 0.45f, 0.1f, 1}));
    });
    return fire;
}

TemplateRef FreeShots::FireBurst() {
    static const TemplateRef burst = engine::MakeTemplate("FireBurst", [](GameObject& root) {
        // Made with the fire's rotation, which may point up or down a slope: flames go up.
        root.AddComponent<extras::rotation0>();
        root.AddComponentWith<extras::DestroyObjectC>(
            [](extras::DestroyObjectC& d) { d.duration = 0.5f; });
        AddShapeChild(root, "Flames", {0, 0.75f, 0}, graphics::Primitives::Cone(0.8f, 1.5f),
                      PlainMaterial("Flames", {1.0f, 0.55f, 0.1f, 0.8f}));
    });
    return burst;
}

TemplateRef FreeShots::Scorch() {
    static const TemplateRef scorch = engine::MakeTemplate("Scorch", [](GameObject& root) {
        // A mark on the ground, whatever way the fire came in.
        root.AddComponentWith<extras::AutoSetRotation>([](extras::AutoSetRotation& r) {
            r.rotationSet = {0, 0, 0};
        });
        root.AddComponentWith<extras::DestroyObjectC>(
            [](extras::DestroyObjectC& d) { d.duration = 3; });
        AddShapeChild(root, "Mark", {0, 0.02f, 0}, graphics::Primitives::Plane({1.2f, 1.2f}),
                      PlainMaterial("Soot", {0.1f, 0.08f, 0.06f, 0.7f}));
    });
    return scorch;
}

TemplateRef FreeShots::Popup() {
    static const TemplateRef popup = engine::MakeTemplate(
        "DamagePopup", [](GameObject& root) { root.AddComponent<kit::DamagePopup>(); });
    return popup;
}

TemplateRef FreeShots::Spark() {
    static const TemplateRef spark = engine::MakeTemplate("Spark", [](GameObject& root) {
        // No collider: it bumps nothing, and goes before it has fallen far.
        root.AddComponentWith<physics::Rigidbody>([](physics::Rigidbody& r) { r.SetMass(0.1f); });
        // Up and back towards the kicker.
        root.AddComponentWith<extras::AutoAddForce>([](extras::AutoAddForce& f) {
            f.force = 40;
            f.direction = {0, 1, -0.5f};
        });
        root.AddComponentWith<extras::DestroyObjectC>(
            [](extras::DestroyObjectC& d) { d.duration = 0.6f; });
        AddMeshShape(root, graphics::Primitives::Sphere(0.1f),
                     PlainMaterial("Spark", {1.0f, 0.9f, 0.5f, 1}));
    });
    return spark;
}

}  // namespace content
