/*
 * Resolves a body at start and pushes it once, or does nothing when none is found.
 */
#include "AutoAddForce.h"

#include "engine/Engine.h"

namespace extras {

void AutoAddForce::Start() {
    if (!target) {
        if (auto* own = gameObject().GetComponent<physics::Rigidbody>())
            target = engine::Handle<physics::Rigidbody>(*own);
    }
    // The direction is turned by this object's transform, even when the target is another body.
    if (physics::Rigidbody* body = target.get())
        body->AddForce(transform().TransformDirection(direction) * force);
}

}  // namespace extras
