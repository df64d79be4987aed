#include "combat/EnemyChase.h"

#include <algorithm>

#include "engine/Engine.h"
#include "flow/LevelOutcome.h"

namespace combat {

void EnemyChase::Awake() {
    body_ = gameObject().GetComponent<physics::CharacterController>();
    status_ = gameObject().GetComponent<kit::Status>();
    biteWait_ = bitePeriod;
    Answer("Flinch", [this](const std::any&) {
        stagger_ = staggerTime;
        biteWait_ = bitePeriod;
    });
}

void EnemyChase::Bite(engine::GameObject& horse) {
    const kit::Status* own = status_.get();
    if (kit::Status* prey = horse.GetComponent<kit::Status>(); own && prey)
        prey->OnDamage(own->totalAtk(), 0);
}

void EnemyChase::Update() {
    physics::CharacterController* body = body_.get();
    const kit::Status* own = status_.get();
    if (!body || !own || own->dead)
        return;
    const float dt = time().deltaTime();
    engine::GameObject* horse = target.get();
    engine::Vec3 toHorse =
        horse ? horse->transform().position() - transform().position() : engine::Vec3{};
    toHorse.y = 0;
    const float distance = toHorse.Length();
    const bool hunting = horse && flow::OutcomeOpen() && distance <= sightRange;
    if (stagger_ > 0 || !hunting) {
        stagger_ = std::max(stagger_ - dt, 0.0f);
        body->SimpleMove({});  // gravity still holds it on the ground
        if (!hunting)
            biteWait_ = bitePeriod;
        return;
    }
    if (distance > 1e-3f)
        transform().SetRotation(engine::Quat::LookRotation(toHorse));
    if (distance > biteRange) {
        body->SimpleMove(toHorse.Normalized() * speed);
        return;
    }
    body->SimpleMove({});
    biteWait_ -= dt;
    if (biteWait_ <= 0) {
        biteWait_ = bitePeriod;
        Bite(*horse);
    }
}

}  // namespace combat
