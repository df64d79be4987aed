#include "DamageAreaC.h"

#include "engine/Engine.h"
#include "kit/Status.h"
#include "physics/Collider.h"

namespace combat {

void DamageAreaC::OnTriggerEnter(physics::Collider& other) {
    engine::GameObject& body = other.gameObject();
    if (!body.CompareTag("Player"))
        return;
    kit::Status* status = body.GetComponentInParent<kit::Status>();
    if (!status) {
        log().Error(gameObject().name() + ": " + body.name() + " has no status to hurt");
        return;
    }
    status->OnDamage(damage, 0);
}

}  // namespace combat
