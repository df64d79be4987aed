/*
 * Keeps a trigger collider switched off except during an opening, and turns the touches in that
 * time into hits. Awake looks for the attacker's status from the parent upwards and leaves the
 * volume closed; Attack opens it and a coroutine closes it after openTime. The struck characters
 * and popup texts belong to one opening and stay until the next one clears them.
 */
#include "AttackTrigger.h"

#include <algorithm>

#include "Status.h"
#include "engine/Engine.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"

namespace kit {

void AttackTrigger::Awake() {
    volume_ = gameObject().GetComponent<physics::Collider>();
    if (engine::Transform* parent = transform().parent())
        attacker_ = parent->gameObject().GetComponentInParent<Status>();
    // The attacker's own body is never struck by its own volume.
    physics::Collider* volume = volume_.get();
    auto* world = engine().TryGet<physics::PhysicsWorld>();
    if (volume && world) {
        if (engine::Transform* parent = transform().parent()) {
            for (physics::Collider* own :
                 parent->gameObject().GetComponentsInChildren<physics::Collider>(true)) {
                if (own != volume)
                    world->IgnoreCollision(*volume, *own);
            }
        }
    }
    SetVolume(false);
}

void AttackTrigger::OnDisable() {
    open_ = false;
    SetVolume(false);
}

void AttackTrigger::SetVolume(bool on) {
    if (physics::Collider* volume = volume_.get())
        volume->SetEnabled(on);
}

int AttackTrigger::Strength() const {
    if (const Status* status = attacker_.get())
        return status->totalAtk();
    return damage;
}

void AttackTrigger::Attack() {
    if (open_ || !isActiveAndEnabled())
        return;
    // The flag and both lists are made ready before the collider goes on, so a touch it reports
    // counts for the new opening.
    open_ = true;
    struck_.clear();
    hits_.clear();
    SetVolume(true);
    StartCoroutine(CloseAfterOpening());
}

engine::Routine AttackTrigger::CloseAfterOpening() {
    co_await engine::WaitForSeconds{openTime};
    open_ = false;
    SetVolume(false);
}

void AttackTrigger::OnTriggerEnter(physics::Collider& other) {
    engine::GameObject& body = other.gameObject();
    if (!open_ || !body.CompareTag(targetTag))
        return;
    Status* target = body.GetComponentInParent<Status>();
    if (!target)
        return;
    // One character may own several colliders, so its status is the key, not the body touched. The
    // handle is also asked again after OnDamage, which may have ended the character.
    const engine::Handle<Status> handle(target);
    if (std::find(struck_.begin(), struck_.end(), handle) != struck_.end())
        return;
    struck_.push_back(handle);
    // Taken before the hit, while the body is sure to be there, and flattened so the flinch has no
    // upward or downward part.
    engine::Vec3 away = body.transform().position() - transform().position();
    away.y = 0;
    hits_.push_back(target->OnDamage(Strength(), 0));
    // A hit that ended the character leaves nothing to flinch.
    if (const Status* struck = handle.get(); struck && !struck->dead)
        struck->gameObject().SendMessage("Flinch", away, false);
}

}  // namespace kit
