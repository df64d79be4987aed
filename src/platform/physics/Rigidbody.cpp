/*
 * Turns queued forces, gravity and drag into motion once per fixed step, then pushes the body out
 * of the solid colliders it overlaps. Force calls add to two pending sums; Step consumes and
 * clears them, moves the transform in sub-steps and hands its working velocity to ResolveContacts
 * after each one. What survives the contacts is the velocity the next step starts from. Numbers
 * that are not finite are refused on entry, because a NaN stored here would reach the transform.
 */
#include "Rigidbody.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Collider.h"
#include "PhysicsWorld.h"
#include "engine/Engine.h"

namespace physics {

using engine::Dot;
using engine::Vec3;

void Rigidbody::SetMass(float mass) {
    // Zero is refused too, since AddForce divides by the mass.
    if (!(std::isfinite(mass) && mass > 0.0f)) {
        log().Error(fmt::format("Rigidbody on '{}': mass {} must be above zero; kept {}",
                                gameObject().name(), mass, mass_));
        return;
    }
    mass_ = mass;
}

void Rigidbody::SetDrag(float drag) {
    // A drag of zero or more keeps the divisor 1 + drag * dt in Step at 1 or above, so damping
    // slows the body but cannot reverse it.
    if (!(std::isfinite(drag) && drag >= 0.0f)) {
        log().Error(fmt::format("Rigidbody on '{}': drag {} must be zero or more; kept {}",
                                gameObject().name(), drag, drag_));
        return;
    }
    drag_ = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!(std::isfinite(drag) && drag >= 0.0f)) {
        log().Error(fmt::format("Rigidbody on '{}': angular drag {} must be zero or more; kept {}",
                                gameObject().name(), drag, angularDrag_));
        return;
    }
    angularDrag_ = drag;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    // Drops pushes queued while the body was free, so they do not fire when it is released;
    // velocity_ is kept and carries on then.
    if (kinematic)
        pendingAcceleration_ = pendingVelocityChange_ = {};
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!velocity.IsFinite()) {
        log().Error(fmt::format("Rigidbody on '{}': velocity is not a finite vector; kept",
                                gameObject().name()));
        return;
    }
    velocity_ = velocity;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!velocity.IsFinite()) {
        log().Error(fmt::format("Rigidbody on '{}': angular velocity is not a finite vector; kept",
                                gameObject().name()));
        return;
    }
    angularVelocity_ = velocity;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!force.IsFinite()) {
        log().Error(fmt::format("Rigidbody.AddForce on '{}': force is not a finite vector",
                                gameObject().name()));
        return;
    }
    if (isKinematic_)
        return;
    // The mass at the time of the call counts, so a later SetMass does not change queued pushes.
    // With mass 2 and a 0.02 s step, a Force of 10 changes the velocity by 0.1, an Impulse of 10
    // by 5 whatever the step length.
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

Vec3 Rigidbody::NearestPointTo(Vec3 point) const {
    Vec3 best = transform().position();
    // Negative until a collider has been measured. Triggers count here, unlike in
    // SmallestColliderSize.
    float bestDistance = -1.0f;
    for (const auto& handle : colliders_) {
        const Collider* c = handle.get();
        if (!c)
            continue;
        const Vec3 p = c->ClosestPoint(point);
        const float d = (p - point).SqrLength();
        if (bestDistance < 0.0f || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!std::isfinite(force) || !position.IsFinite() || !std::isfinite(radius) ||
        !std::isfinite(upwardsModifier) || radius < 0.0f) {
        log().Error(
            fmt::format("Rigidbody.AddExplosionForce on '{}': bad input (force {}, "
                        "radius {}, upwards {}, finite position {}); nothing applied",
                        gameObject().name(), force, radius, upwardsModifier, position.IsFinite()));
        return;
    }
    const float distance = (NearestPointTo(position) - position).Length();
    if (radius > 0.0f && distance >= radius)
        return;
    // Force 100 with radius 5 and distance 2 gives a scale of 0.6, so a push of 60.
    const float scale = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Only the direction uses the lowered centre; the falloff above uses the real one. With the
    // body at (2, 0, 0), the blast at the origin and a modifier of 1, the push points along (2, 1,
    // 0).
    const Vec3 apparent = position - Vec3::Up() * upwardsModifier;
    Vec3 dir = (transform().position() - apparent).Normalized();
    if (dir.SqrLength() == 0.0f)
        dir = Vec3::Up();
    AddForce(dir * (force * scale), mode);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = engine().TryGet<PhysicsWorld>()) {
        world->Add(*this);
    } else {
        log().Error(
            fmt::format("Rigidbody on '{}': no physics world was added to the engine; "
                        "the body does not move",
                        gameObject().name()));
    }
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = engine().TryGet<PhysicsWorld>())
        world->Remove(*this);
}

Vec3 Rigidbody::Frozen(Vec3 v, bool rotation) const {
    using C = RigidbodyConstraints;
    const C x = rotation ? C::FreezeRotationX : C::FreezePositionX;
    const C y = rotation ? C::FreezeRotationY : C::FreezePositionY;
    const C z = rotation ? C::FreezeRotationZ : C::FreezePositionZ;
    return {HasConstraint(constraints_, x) ? 0.0f : v.x,
            HasConstraint(constraints_, y) ? 0.0f : v.y,
            HasConstraint(constraints_, z) ? 0.0f : v.z};
}

float Rigidbody::SmallestColliderSize() const {
    float smallest = -1.0f;
    for (const auto& handle : colliders_) {
        const Collider* c = handle.get();
        if (!c || c->isTrigger())
            continue;
        const Vec3 e = c->bounds().extents();
        const float size = std::min({e.x, e.y, e.z});
        if (smallest < 0.0f || size < smallest)
            smallest = size;
    }
    return smallest;
}

// Pushes every solid collider of the body out of what it overlaps, and takes the velocity
// into the contact away (with Coulomb friction on what is left).
void Rigidbody::ResolveContacts(const PhysicsWorld& world, Vec3& velocity) {
    for (const auto& handle : colliders_) {
        const Collider* c = handle.get();
        if (!c || c->isTrigger())
            continue;
        WorldShape shape = c->worldShape();
        // Each pass clears only the deepest overlap, and leaving one collider may press into
        // another, so the search repeats up to four times.
        for (int iteration = 0; iteration < 4; ++iteration) {
            const auto contact = world.DeepestContact(shape, *c, false);
            if (!contact || contact->depth <= 0.0f)
                break;
            const Vec3 push = Frozen(contact->normal * contact->depth, false);
            // Frozen axes can cancel the whole push; the next pass would then find the same
            // contact again.
            if (push.SqrLength() < 1e-14f)
                break;
            transform().SetPosition(transform().position() + push);
            shape.Translate(push);
            // The velocity changes only along free axes: a slanted surface must not turn the
            // body into a frozen one.
            const Vec3 n = Frozen(contact->normal, false).Normalized();
            const float into = Dot(velocity, n);
            if (n.SqrLength() == 0.0f || into >= 0.0f)
                continue;
            velocity -= n * into;
            const Vec3 tangent = velocity - n * Dot(velocity, n);
            const float slide = tangent.Length();
            // Worked through for velocity (3, -2, 0) on a floor with normal (0, 1, 0): into is -2,
            // which leaves a slide of 3 and a grip of 1.2, so the body goes on at 1.8. A slide
            // within the grip stops dead, which also keeps a zero slide out of the division.
            const float grip = kFriction * -into;
            velocity -= slide <= grip ? tangent : tangent * (grip / slide);
        }
    }
}

void Rigidbody::Step(const PhysicsWorld& world, float dt) {
    if (isKinematic_) {
        pendingAcceleration_ = pendingVelocityChange_ = {};
        return;
    }
    const Vec3 gravity = useGravity_ ? world.gravity() : Vec3{};
    // Queued velocity changes count whole, accelerations by dt. The result moves the body in this
    // same step: from rest under -9.81 with dt 0.02 it falls at 0.1962, about 0.004 down.
    Vec3 v = velocity_ + pendingVelocityChange_ + (pendingAcceleration_ + gravity) * dt;
    pendingAcceleration_ = pendingVelocityChange_ = {};
    v = Frozen(v / (1.0f + drag_ * dt), false);
    const Vec3 w = Frozen(angularVelocity_ / (1.0f + angularDrag_ * dt), true);

    // Fast bodies move in sub-steps no longer than half their smallest collider.
    const float size = SmallestColliderSize();
    const float travel = v.Length() * dt;
    // A size of 0.5 at speed 60 and dt 0.02 travels 1.2, so it takes 3 sub-steps of 0.4. The count
    // stops at 8, beyond which sub-steps grow longer; a body without solid colliders reports -1
    // and moves in one.
    const int steps =
        size > 0.0f ? std::clamp(static_cast<int>(std::ceil(travel / std::max(size, 1e-3f))), 1, 8)
                    : 1;
    const float h = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        transform().SetPosition(transform().position() + v * h);
        const float angle = w.Length() * h;
        if (angle > 0.0f) {
            transform().SetRotation(engine::Quat::AngleAxis(angle * engine::kRad2Deg, w) *
                                    transform().rotation());
        }
        // Changes v in place, so the remaining sub-steps already follow the corrected velocity.
        ResolveContacts(world, v);
    }
    velocity_ = v;
    angularVelocity_ = w;
}

}  // namespace physics
