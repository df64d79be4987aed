#include "BulletStatus.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "DamagePopup.h"
#include "EnemyHealthDisplay.h"
#include "Status.h"
#include "engine/Engine.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"

namespace kit {

namespace {

constexpr std::array<std::string_view, 3> kPlayerSide = {"Player", "Ally", "Animal"};
constexpr std::string_view kEnemySide = "Enemy";

bool OnPlayerSide(std::string_view tag) {
    return std::find(kPlayerSide.begin(), kPlayerSide.end(), tag) != kPlayerSide.end();
}

}  // namespace

bool BulletStatus::Hurts(std::string_view shooterTag, std::string_view targetTag) {
    if (OnPlayerSide(shooterTag))
        return targetTag == kEnemySide;
    if (shooterTag == kEnemySide)
        return OnPlayerSide(targetTag);
    return false;
}

void BulletStatus::Start() {
    ReportUnknownSide();
}

void BulletStatus::Setting(int atk, int matk, std::string tag,
                           engine::Handle<engine::GameObject> from) {
    shooterTag = std::move(tag);
    shooter = std::move(from);
    totalDamage = damage + (AttackType == AtkType::Magic ? matk : atk);
    ReportUnknownSide();
}

void BulletStatus::ReportUnknownSide() {
    if (OnPlayerSide(shooterTag) || shooterTag == kEnemySide || shooterTag == reportedTag_)
        return;
    reportedTag_ = shooterTag;  // armed before its start: one line, not two
    log().Error(fmt::format("{}: the shooter tag \"{}\" is on no side; the shot hurts nobody",
                            gameObject().name(), shooterTag));
}

Status* BulletStatus::Target(engine::GameObject& body, const StatusList& struck) const {
    if (!Hurts(shooterTag, body.tag()))
        return nullptr;
    Status* target = body.GetComponentInParent<Status>();
    if (!target || target->dead)
        return nullptr;
    const engine::Handle<Status> handle(target);
    if (std::find(struck.begin(), struck.end(), handle) != struck.end())
        return nullptr;
    return target;
}

bool BulletStatus::RollCritical() {
    // No draw for a shot that cannot crit, so plain shots leave the random sequence alone.
    return criticalChance > 0 && random().Range(0, 100) < criticalChance;
}

void BulletStatus::Strike(Status& target, engine::Vec3 direction, StatusList& struck) {
    const engine::Handle<Status> handle(&target);
    struck.push_back(handle);
    const int amount = RollCritical() ? totalDamage * kCriticalFactor : totalDamage;
    const int elementId = static_cast<int>(element);
    const engine::Vec3 at = target.transform().position();
    hits_.push_back(AttackType == AtkType::Magic ? target.OnMagicDamage(amount, elementId)
                                                 : target.OnDamage(amount, elementId));
    ShowPopup(at, hits_.back());
    // The shooter's bar of the enemy it fights shows the one just hit.
    if (engine::GameObject* from = shooter.get()) {
        if (auto* bar = from->GetComponent<EnemyHealthDisplay>(); bar && handle.get())
            bar->Show(target);
    }
    // A hit that ended the character leaves nothing to flinch.
    if (const Status* hurt = handle.get(); hurt && !hurt->dead)
        hurt->gameObject().SendMessage("Flinch", direction, false);
}

void BulletStatus::ShowPopup(engine::Vec3 at, const std::string& text) {
    if (!popup)
        return;
    engine::GameObject& shown = engine().Instantiate(popup, at, transform().rotation());
    auto* label = shown.GetComponentInChildren<DamagePopup>();
    if (!label) {
        log().Error(fmt::format("{}: the popup template \"{}\" has no damage popup",
                                gameObject().name(), popup->name));
        return;
    }
    label->damage = text;
}

engine::Vec3 BulletStatus::AwayFrom(engine::Vec3 point, const engine::GameObject& body) const {
    const engine::Vec3 away = engine::OnGround(body.transform().position() - point).Normalized();
    if (away.SqrLength() > 0)
        return away;
    // Struck dead centre: along the projectile's own heading.
    return engine::OnGround(transform().forward()).Normalized();
}

void BulletStatus::JoinBlow(BulletStatus& master) {
    struck_.list = master.struck_.list;
    if (!shooter)
        shooter = master.shooter;
}

void BulletStatus::OnTriggerEnter(physics::Collider& other) {
    if (spent_)
        return;
    engine::GameObject& body = other.gameObject();
    Status* target = Target(body, *struck_.list);
    if (!target)
        return;
    Strike(*target, AwayFrom(transform().position(), body), *struck_.list);
    if (!penetrate) {
        spent_ = true;
        engine().Destroy(&gameObject());
    }
}

void BulletStatus::ExplosionDamage() {
    const engine::Vec3 center = transform().position();
    if (bombHitSetting.bombEffect)
        engine().Instantiate(bombHitSetting.bombEffect, center, transform().rotation());
    const auto* world = engine().TryGet<physics::PhysicsWorld>();
    if (!world) {
        log().Error(gameObject().name() + ": no physics world, the explosion hurts nobody");
        return;
    }
    // Handles: a blow that ends one character may take colliders of another with it.
    std::vector<engine::Handle<physics::Collider>> caught;
    // The blast is a blow of its own: it also reaches whom the projectile struck on its way.
    StatusList blasted;
    for (physics::Collider* c : world->OverlapSphere(center, bombHitSetting.bombRadius))
        caught.emplace_back(c);
    for (const engine::Handle<physics::Collider>& handle : caught) {
        physics::Collider* collider = handle.get();
        if (!collider)
            continue;
        engine::GameObject& body = collider->gameObject();
        if (Status* target = Target(body, blasted))
            Strike(*target, AwayFrom(center, body), blasted);
    }
}

}  // namespace kit
