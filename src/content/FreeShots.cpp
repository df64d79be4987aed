#include "FreeShots.h"

#include <functional>
#include <string>

#include "MeshShape.h"
#include "WorldLook.h"
#include "combat/BulletSetParentC.h"
#include "combat/BulletShotC.h"
#include "combat/HealingSkillC.h"
#include "combat/IgnorePlayerCollisionC.h"
#include "engine/GameObject.h"
#include "extras/AutoAddForce.h"
#include "extras/DestroyObjectC.h"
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
        ShotBody(root, 4, [](kit::BulletStatus& b) {
            b.AttackType = kit::AtkType::Magic;
            b.element = kit::Elementala::Earth;
            b.damage = 6;
            b.penetrate = true;  // it shakes everyone round the horse
        });
        root.AddComponentWith<combat::BulletSetParentC>([](combat::BulletSetParentC& s) {
            s.duration = 0.4f;
            s.penetrate = true;
        });
        AddShapeChild(root, "Ring", {0, 0.05f, 0}, graphics::Primitives::Cylinder(4, 0.1f, 24),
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
        });
        root.AddComponentWith<combat::BulletShotC>([](combat::BulletShotC& s) {
            s.Speed = 12;
            s.duration = 1;
        });
        AddMeshShape(root, graphics::Primitives::Sphere(0.35f),
                     PlainMaterial("Fire", {1.0f, 0.45f, 0.1f, 1}));
    });
    return fire;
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
