// A navigation-mesh agent: walks its object over the scene's navigation mesh to the last
// destination set, steering around obstacles and other agents.
//
// The agent keeps its settings and requests; the navigation world hands them to the crowd on
// its next step (NavWorld::Step, once per frame before LateUpdate) and writes the new position
// and facing back to the object. So everything here may be called at any time, also before the
// mesh exists. Moving the object by other means (a push, a teleport) moves the agent with it.
#pragma once

#include <DetourNavMesh.h>

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace nav {

class NavWorld;

class NavMeshAgent : public engine::Component {
public:
    void OnEnable() override;   // joins the crowd at its next step
    void OnDisable() override;  // leaves the crowd (destination kept for a later enable)

    // Movement settings. A negative or non-finite value is refused with a log line.
    float speed() const { return speed_; }  // metres per second
    void SetSpeed(float value);
    float acceleration() const { return acceleration_; }  // metres per second squared
    void SetAcceleration(float value);
    float angularSpeed() const { return angularSpeed_; }  // degrees per second, turning to face
    void SetAngularSpeed(float value);                    // the direction of travel
    float stoppingDistance() const { return stoppingDistance_; }  // stops this far short of the
    void SetStoppingDistance(float value);                        // destination, along the path
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    float baseOffset() const { return baseOffset_; }  // the object's origin above the mesh
    void SetBaseOffset(float value);
    // Holds the agent where it is without dropping its path.
    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }

    // The agent goes on to the last destination set; a point off the mesh means the nearest
    // point on it. False, with an error line, for a point that is not finite.
    bool SetDestination(engine::Vec3 target);
    // The point asked for until the crowd takes it, then the point on the mesh it goes to.
    engine::Vec3 destination() const { return destination_; }
    // Forgets the destination; the agent slows to a stop.
    void ResetPath();

    // The velocity of the last step. Setting it makes it the velocity of the next step (zero
    // holds the agent in place for that step); steering goes on from there afterwards.
    engine::Vec3 velocity() const { return velocity_; }
    void SetVelocity(engine::Vec3 velocity);

    // Distance along the path to its end; infinity while it is still being planned, 0 without
    // a destination.
    float remainingDistance() const;
    // A path to the destination is known (also after arriving).
    bool hasPath() const { return hasDestination_ && route_ == Route::Following; }
    // A destination was set and its path is not known yet.
    bool pathPending() const {
        return hasDestination_ && (targetDirty_ || route_ == Route::Planning);
    }
    // In the crowd of a built mesh.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    // Puts the agent at the point on the mesh nearest `position` at once, keeping its
    // destination. False when there is no mesh (then nothing moves).
    bool Warp(engine::Vec3 position);

private:
    friend class NavWorld;

    enum class Route { None, Planning, Following, Failed };

    bool Accept(float value, const char* what, bool zeroAllowed = true) const;

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;
    bool stopped_ = false;

    // Requests for the next crowd step.
    bool hasDestination_ = false;
    bool targetDirty_ = false;
    bool warpPending_ = false;
    std::optional<engine::Vec3> velocityOverride_;
    engine::Vec3 destination_{};

    // Kept by the navigation world.
    int crowdIndex_ = -1;
    Route route_ = Route::None;
    dtPolyRef targetPoly_ = 0;
    engine::Vec3 velocity_{};
    float remaining_ = 0;
    engine::Vec3 written_{};  // where the last step put the object
};

}  // namespace nav
