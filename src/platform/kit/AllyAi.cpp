#include "AllyAi.h"

#include "BulletStatus.h"
#include "Status.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace kit {

namespace {

bool Fallen(const engine::GameObject& character) {
    const auto* status = character.GetComponent<Status>();
    return status && status->dead;
}

}  // namespace

void AllyAi::Awake() {
    gameObject().SetTag(kTag);
}

void AllyAi::Update() {
    cooldown_ -= time().deltaTime();
    auto* agent = gameObject().GetComponent<nav::NavMeshAgent>();
    if (!agent) {
        Warn("has no NavMeshAgent to walk with");
        return;
    }
    // A frozen character cannot act: it stands where it is until the freeze ends.
    if (const auto* status = gameObject().GetComponent<Status>(); status && status->freeze) {
        agent->ResetPath();
        return;
    }
    engine::GameObject* enemy = NearestEnemy();
    target_ =
        enemy ? engine::Handle<engine::GameObject>(*enemy) : engine::Handle<engine::GameObject>{};
    if (enemy)
        Fight(*agent, *enemy);
    else
        Follow(*agent);
}

engine::GameObject* AllyAi::NearestEnemy() const {
    const engine::Vec3 here = transform().position();
    engine::GameObject* nearest = nullptr;
    float best = detectRange;
    for (engine::GameObject* enemy : engine().FindGameObjectsWithTag("Enemy")) {
        if (Fallen(*enemy))
            continue;
        const float d = engine::Distance(here, enemy->transform().position());
        if (d <= best) {
            best = d;
            nearest = enemy;
        }
    }
    return nearest;
}

void AllyAi::Follow(nav::NavMeshAgent& agent) {
    if (!master) {
        agent.ResetPath();
        return;
    }
    const engine::Transform& lead = master->transform();
    const engine::Vec3 behind = lead.position() - lead.forward() * followDistance;
    // Close enough: stand rather than shuffle after every small step of the master.
    if (engine::GroundDistance(transform().position(), lead.position()) <= followDistance * 1.5f &&
        engine::GroundDistance(transform().position(), behind) <= followDistance) {
        agent.ResetPath();
        return;
    }
    agent.SetDestination(behind);
}

void AllyAi::Fight(nav::NavMeshAgent& agent, engine::GameObject& enemy) {
    const engine::Vec3 here = transform().position();
    const engine::Vec3 there = enemy.transform().position();
    if (engine::Distance(here, there) > attackRange) {
        agent.SetDestination(there);
        return;
    }
    agent.ResetPath();
    engine::Vec3 facing = there - here;
    facing.y = 0;
    if (facing.Length() > 1e-4f)
        transform().SetRotation(engine::Quat::LookRotation(facing.Normalized()));
    if (cooldown_ <= 0) {
        Fire(enemy);
        cooldown_ = attackCooldown;
    }
}

void AllyAi::Fire(const engine::GameObject& enemy) {
    if (!attackPrefab) {
        Warn("has no attack projectile");
        return;
    }
    const engine::Vec3 from = transform().position() + engine::Vec3::Up() * shotHeight;
    const engine::Vec3 aim = enemy.transform().position() + engine::Vec3::Up() * shotHeight - from;
    const engine::Quat turn = aim.Length() > 1e-4f ? engine::Quat::LookRotation(aim.Normalized())
                                                   : transform().rotation();
    engine::GameObject& shot = engine().Instantiate(attackPrefab, from, turn);
    auto* bullet = shot.GetComponent<BulletStatus>();
    if (!bullet) {
        log().Error("AllyAi: the projectile " + shot.name() + " has no BulletStatus");
        return;
    }
    const auto* status = gameObject().GetComponent<Status>();
    if (!status)
        Warn("has no Status: its shots carry no attack");
    bullet->Setting(status ? status->totalAtk() : 0, status ? status->totalMatk() : 0, kTag,
                    engine::Handle<engine::GameObject>(gameObject()));
}

void AllyAi::Warn(const char* what) {
    if (warned_)
        return;
    warned_ = true;
    log().Error("AllyAi: " + gameObject().name() + " " + what);
}

}  // namespace kit
