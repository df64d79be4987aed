/*
 * Stores an agent's settings and requests for NavWorld, whose next step carries them out. Setters
 * check a value before keeping it, and destination and velocity requests leave a flag or an
 * optional value that the step clears once taken. Warp is the exception: it moves the object at
 * once and leaves a flag so that the crowd follows.
 */
#include "NavMeshAgent.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "NavWorld.h"
#include "engine/Engine.h"

namespace nav {

void NavMeshAgent::OnEnable() {
    if (NavWorld* world = engine().TryGet<NavWorld>()) {
        world->Add(*this);
    } else {
        log().Error(
            fmt::format("nav: NavMeshAgent on '{}' has no navigation world; it stands still",
                        gameObject().name()));
    }
}

void NavMeshAgent::OnDisable() {
    if (NavWorld* world = engine().TryGet<NavWorld>())
        world->Remove(*this);
    velocity_ = {};
    velocityOverride_.reset();
    // A kept destination is marked as new again, so it is planned afresh once the agent is back in
    // the crowd.
    targetDirty_ = hasDestination_;
}

bool NavMeshAgent::Accept(float value, const char* what, bool zeroAllowed) const {
    if (std::isfinite(value) && (value > 0 || (zeroAllowed && value == 0)))
        return true;
    log().Error(
        fmt::format("nav: NavMeshAgent on '{}': {} {} refused", gameObject().name(), what, value));
    return false;
}

void NavMeshAgent::SetSpeed(float value) {
    if (Accept(value, "speed"))
        speed_ = value;
}

void NavMeshAgent::SetAcceleration(float value) {
    if (Accept(value, "acceleration"))
        acceleration_ = value;
}

void NavMeshAgent::SetAngularSpeed(float value) {
    if (Accept(value, "angular speed"))
        angularSpeed_ = value;
}

void NavMeshAgent::SetStoppingDistance(float value) {
    if (Accept(value, "stopping distance"))
        stoppingDistance_ = value;
}

void NavMeshAgent::SetRadius(float value) {
    if (Accept(value, "radius"))
        radius_ = value;
}

void NavMeshAgent::SetHeight(float value) {
    // Height is the one setting here that may not be zero.
    if (Accept(value, "height", false))
        height_ = value;
}

void NavMeshAgent::SetBaseOffset(float value) {
    // Below the mesh is as good as above it.
    if (Accept(std::abs(value), "base offset"))
        baseOffset_ = value;
}

bool NavMeshAgent::SetDestination(engine::Vec3 target) {
    if (!target.IsFinite()) {
        log().Error(fmt::format("nav: NavMeshAgent on '{}': destination ({}, {}, {}) refused",
                                gameObject().name(), target.x, target.y, target.z));
        return false;
    }
    destination_ = target;
    hasDestination_ = true;
    // Set even for an unchanged point, so pathPending() holds until the step has compared it with
    // the current target.
    targetDirty_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    // The step still has to cancel the crowd's own target, and it looks only at agents with this
    // flag.
    targetDirty_ = true;
    route_ = Route::None;
    remaining_ = 0;
}

void NavMeshAgent::SetVelocity(engine::Vec3 velocity) {
    if (!velocity.IsFinite()) {
        log().Error(
            fmt::format("nav: NavMeshAgent on '{}': velocity refused", gameObject().name()));
        return;
    }
    velocityOverride_ = velocity;
    // Lets velocity() return the new value before the step has run.
    velocity_ = velocity;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_)
        return 0;
    // A failed route reads as infinity too, so a test for being close enough cannot pass by
    // mistake.
    if (pathPending() || route_ != Route::Following)
        return std::numeric_limits<float>::infinity();
    return remaining_;
}

bool NavMeshAgent::Warp(engine::Vec3 position) {
    if (!position.IsFinite()) {
        log().Error(
            fmt::format("nav: NavMeshAgent on '{}': warp target refused", gameObject().name()));
        return false;
    }
    const NavWorld* world = engine().TryGet<NavWorld>();
    // A missing world and a world without a mesh both end up as no spot.
    const auto spot = world ? world->ClosestPoint(position) : std::nullopt;
    if (!spot)
        return false;
    transform().SetPosition(*spot + engine::Vec3::Up() * baseOffset_);
    // Without this flag the step would treat a warp of up to one unit as a push and slide the
    // agent along the mesh, stopping at walls.
    warpPending_ = true;
    velocity_ = {};
    velocityOverride_.reset();
    return true;
}

}  // namespace nav
