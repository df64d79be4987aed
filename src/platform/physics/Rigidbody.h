// A rigid body: moves its object (and the colliders on it and its children) under gravity and
// forces, and rests on solid colliders that are not themselves free bodies. The integrator is
// deliberately simple: linear motion with contact push-out and friction, spin without
// contact torque, no stacking of free bodies on each other. A kinematic body is moved by its
// transform only, yet still counts as a body for trigger events.
#pragma once

#include <vector>

#include "ForceMode.h"
#include "RigidbodyConstraints.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace physics {

class Collider;
class PhysicsWorld;

class Rigidbody final : public engine::Component {
public:
    static constexpr float kFriction = 0.6f;

    float mass() const { return mass_; }
    // Must be above zero; other values log and are refused.
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }

    engine::Vec3 velocity() const { return velocity_; }
    void SetVelocity(engine::Vec3 velocity);
    // Radians per second about the world axes.
    engine::Vec3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(engine::Vec3 velocity);

    // Takes effect at the next fixed step. Kinematic bodies ignore forces.
    void AddForce(engine::Vec3 force, ForceMode mode = ForceMode::Force);
    // A push away from `position` (lifted by moving the apparent centre `upwardsModifier`
    // down), scaled by 1 - distance / radius where distance runs from `position` to the
    // nearest point of the body's colliders (its position when it has none): nothing at or
    // beyond the radius; a radius of 0 pushes with full force at any distance.
    void AddExplosionForce(float force, engine::Vec3 position, float radius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    // True while the world moves this body (enabled, active, a world exists).
    bool registered() const { return index_ >= 0; }
    // The registered colliders this body moves.
    const std::vector<engine::Handle<Collider>>& colliders() const { return colliders_; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    // One fixed step of motion; the world refreshes the colliders afterwards.
    void Step(const PhysicsWorld& world, float dt);
    engine::Vec3 Frozen(engine::Vec3 v, bool rotation) const;
    float SmallestColliderSize() const;
    void ResolveContacts(const PhysicsWorld& world, engine::Vec3& velocity);
    engine::Vec3 NearestPointTo(engine::Vec3 point) const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    engine::Vec3 velocity_;
    engine::Vec3 angularVelocity_;
    engine::Vec3 pendingAcceleration_;    // applied over the next step
    engine::Vec3 pendingVelocityChange_;  // applied at the start of the next step
    std::vector<engine::Handle<Collider>> colliders_;
    int index_ = -1;  // in the world's body list while registered
};

}  // namespace physics
