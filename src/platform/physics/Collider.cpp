#include "Collider.h"

#include <fmt/format.h>

#include <cmath>

#include "PhysicsWorld.h"
#include "Rigidbody.h"
#include "engine/Engine.h"

namespace physics {

void Collider::SetCenter(engine::Vec3 center) {
    if (!center.IsFinite()) {
        log().Error(fmt::format("Collider '{}': center is not a finite vector; kept as it was",
                                gameObject().name()));
        return;
    }
    center_ = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger)
        return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at the object itself and climbs to the root, so the nearest registered body wins; an
    // unregistered one is passed over and a parent's can take its place.
    for (const engine::Transform* t = &transform(); t; t = t->parent()) {
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>()) {
            if (body->registered())
                return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = engine().TryGet<PhysicsWorld>()) {
        world->Add(*this);
    } else {
        log().Error(
            fmt::format("Collider '{}': no physics world was added to the engine; the "
                        "collider takes part in nothing",
                        gameObject().name()));
    }
}

void Collider::OnDisable() {
    // Silent without a world, since OnEnable has already reported that.
    if (PhysicsWorld* world = engine().TryGet<PhysicsWorld>())
        world->Remove(*this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* world = engine().TryGet<PhysicsWorld>())
        world->Forget(*this);
}

void Collider::ShapeChanged() {
    // The new values are already stored, so setters also work on a collider that is not
    // registered.
    if (!registered())
        return;
    if (PhysicsWorld* world = engine().TryGet<PhysicsWorld>())
        world->Refresh(*this);
}

float Collider::CheckedLength(float value, float current, std::string_view what) const {
    // Must come before the sign test: NaN fails value < 0 and would be returned as a length.
    if (!std::isfinite(value)) {
        log().Error(fmt::format("{} on '{}' is not a finite number; kept at {}", what,
                                gameObject().name(), current));
        return current;
    }
    if (value < 0) {
        log().Error(fmt::format("{} on '{}' is negative ({}); using {}", what, gameObject().name(),
                                value, -value));
        return -value;
    }
    return value;
}

engine::Vec3 Collider::AbsoluteScale() const {
    const engine::Transform& t = transform();
    if (t.changeCount() != scaleRead_) {
        const engine::Vec3 s = t.lossyScale();
        scale_ = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
        scaleRead_ = t.changeCount();
    }
    return scale_;
}

}  // namespace physics
