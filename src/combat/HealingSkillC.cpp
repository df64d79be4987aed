#include "HealingSkillC.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "kit/BulletStatus.h"
#include "kit/DamagePopup.h"
#include "kit/Status.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"

namespace combat {

bool HealingSkillC::OnCastersSide(const engine::GameObject& target) const {
    if (shooterTag == "Player")
        return target.CompareTag("Player") || target.CompareTag("Ally");
    if (shooterTag == "Enemy")
        return target.CompareTag("Enemy");
    return false;
}

void HealingSkillC::Start() {
    std::vector<engine::GameObject*> targets;
    if (effectRadius > 0) {
        const auto* world = engine().TryGet<physics::PhysicsWorld>();
        if (!world) {
            log().Error(gameObject().name() + ": no physics to find who an area heal reaches");
            return;
        }
        for (physics::Collider* collider :
             world->OverlapSphere(transform().position(), effectRadius)) {
            engine::GameObject& object = collider->gameObject();
            // A character with several colliders is still one target.
            if (OnCastersSide(object) &&
                std::find(targets.begin(), targets.end(), &object) == targets.end())
                targets.push_back(&object);
        }
    } else {
        const auto* bullet = gameObject().GetComponent<kit::BulletStatus>();
        engine::GameObject* shooter = bullet ? bullet->shooter.get() : nullptr;
        if (!shooter) {
            log().Error(gameObject().name() + ": a heal without a shooter to heal");
            return;
        }
        targets.push_back(shooter);
    }
    bool reached = false;
    for (engine::GameObject* target : targets)
        reached = Affect(*target) || reached;
    if (reached)
        engine().Destroy(&gameObject());
}

bool HealingSkillC::Affect(engine::GameObject& target) {
    kit::Status* status = target.GetComponent<kit::Status>();
    if (!status) {
        log().Error(gameObject().name() + ": " + target.name() +
                    " has no status component to heal");
        return false;
    }
    if (hpRestore > 0)
        RestoreHealth(target, *status);
    if (hitEffect) {
        const engine::Quat own = engine().Prototype(hitEffect).transform().rotation();
        engine().Instantiate(hitEffect, target.transform().position(), own);
    }
    if (buffs != buff::None)
        status->ApplyBuff(static_cast<int>(buffs), statusDuration, statusAmount);
    return true;
}

void HealingSkillC::RestoreHealth(const engine::GameObject& target, kit::Status& status) {
    variance = std::clamp(variance, 1, 100);
    const int percent = random().Range(100 - variance, 100 + variance);
    hpRestore = static_cast<int>(static_cast<long long>(hpRestore) * percent / 100);
    status.Heal(hpRestore, 0);
    if (!Popup)
        return;
    engine::GameObject& popup =
        engine().Instantiate(Popup, target.transform().position(), transform().rotation());
    if (auto* text = popup.GetComponentInChildren<kit::DamagePopup>())
        text->damage = std::to_string(hpRestore);
    else
        log().Error(gameObject().name() + ": the Popup template has no damage popup");
}

}  // namespace combat
