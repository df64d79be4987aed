// The physics subsystem: knows every active collider and rigid body, runs the fixed step
// (moves bodies, raises trigger events) and answers ray, line and sphere queries.
//
// Add it once per engine: `engine.AddSubsystem<physics::PhysicsWorld>(engine)`; colliders
// and bodies find it themselves when they are enabled.
//
// One fixed step, in this order:
//   1. colliders whose transform moved since the last step are brought up to date
//   2. free rigid bodies move (gravity, forces) and are pushed out of solid colliders
//   3. trigger contacts are found and their exit, then enter events are delivered
// Character controllers move when their Move is called, outside the step. Step 1 compares
// every collider's transform change count with the one it was placed at (a write to a
// parent counts for the children too), so a still collider costs two loads; only colliders
// that moved are re-hashed, and re-parented ones find the body that moves them again.
//
// Trigger events: a pair raises them when one side is a trigger and one side has a rigid
// body (kinematic or not) or is a character controller. They go to the components that
// inherit TriggerReceiver, on the collider's object and on its body's. Enter and exit come from the
// step; a collider that leaves the world (deactivated, destroyed, disabled) ends its contacts at
// once, with the exit going to the side that stays active.
//
// Queries read the world as of the last step, plus every character controller move and
// every collider enabled or changed since; call SyncTransforms to pick up objects moved
// through their transform before that. Queries see triggers unless told otherwise, and a
// ray that starts inside a collider does not hit that collider. Bad input (a zero or NaN
// direction, a negative or NaN radius or distance, NaN points) gives no hit and one error
// line in the log.
//
// [SECTION] queries
// [SECTION] contacts between colliders
// [SECTION] settings and upkeep
// [SECTION] called by the components
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "Aabb.h"
#include "ColliderPair.h"
#include "Contact.h"
#include "QueryTriggers.h"
#include "RaycastHit.h"
#include "SpatialHash.h"
#include "TagIndex.h"
#include "TriggerTracker.h"
#include "WorldShape.h"
#include "engine/Subsystem.h"

namespace engine {
class Engine;
}

namespace physics {

class Collider;
class Rigidbody;

struct PhysicsSettings {
    float cellSize = 4.0f;     // broadphase cell width in metres (x and z)
    float cellHeight = 16.0f;  // and height (y)
    engine::Vec3 gravity{0.0f, -9.81f, 0.0f};
};

class PhysicsWorld final : public engine::Subsystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(engine::Engine& engine) : PhysicsWorld(engine, PhysicsSettings{}) {}
    PhysicsWorld(engine::Engine& engine, PhysicsSettings settings);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // [SECTION] queries ------------------------------------------------------------------------

    // The nearest hit along the ray within `maxDistance` (endless by default). The ray's
    // direction need not be unit length. Equal distances go to the collider enabled first.
    std::optional<RaycastHit> Raycast(const engine::Ray& ray, float maxDistance = kInfinity,
                                      QueryTriggers triggers = QueryTriggers::Collide) const;
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const engine::Ray& ray, float maxDistance = kInfinity,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    // The nearest hit on the segment from `from` to `to` (none when they coincide).
    std::optional<RaycastHit> Linecast(engine::Vec3 from, engine::Vec3 to,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    // Every collider with a point within `radius` of `center` (touching the edge counts), in
    // the order they were enabled. The pointers are good for this frame (destruction is
    // deferred to its end); keep handles to hold on.
    std::vector<Collider*> OverlapSphere(engine::Vec3 center, float radius,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
    // The same, keeping only the colliders `keep` accepts. It is asked before the shape test,
    // so a search for a few among many (an enemy looking for characters in a crowd of enemies)
    // pays for the few, not for sorting and testing the crowd.
    std::vector<Collider*> OverlapSphere(engine::Vec3 center, float radius,
                                         const std::function<bool(const Collider&)>& keep,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
    // The same as keeping the colliders whose object has one of `tags`, but it reads only the
    // colliders of those tags (kept in an index by tag, rebuilt when any object's tag
    // changes), so it costs nothing for the crowd of other colliders round the centre.
    std::vector<Collider*> OverlapSphereWithTags(
        engine::Vec3 center, float radius, std::span<const std::string_view> tags,
        QueryTriggers triggers = QueryTriggers::Collide) const;

    // [SECTION] contacts between colliders -------------------------------------------------------

    // No contacts and no trigger events between the two (a contact going on ends with its
    // exit at the next step). Queries still see both. Lasts while both colliders exist.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool GetIgnoreCollision(Collider& a, Collider& b) const;
    // The two are in a trigger contact (entered and not yet exited).
    bool InTriggerContact(Collider& a, Collider& b) const { return triggers_.Touching(a, b); }
    std::size_t triggerContactCount() const { return triggers_.size(); }

    // [SECTION] settings and upkeep ----------------------------------------------------------

    engine::Vec3 gravity() const { return gravity_; }
    void SetGravity(engine::Vec3 gravity);
    // Brings every collider whose transform moved up to date now, instead of at the next step.
    void SyncTransforms();
    std::size_t colliderCount() const { return liveColliders_; }
    std::size_t bodyCount() const { return bodies_.size(); }

    void FixedStep() override;
    void Restart() override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    struct Proxy {
        engine::Handle<Collider> collider;
        engine::Handle<Rigidbody> body;
        WorldShape shape;
        // Its parent when `shape` was made (compared only): a new one may bring another body.
        const engine::Transform* parent = nullptr;
        std::uint64_t order = 0;  // when it was enabled; orders results and ties
        std::int32_t moverSlot = -1;
        bool live = false;
        bool valid = false;  // finite shape, placed in the hash
        bool trigger = false;
        bool controller = false;
        bool reported = false;  // a bad shape was logged
    };
    // What a proxy's shape was made from, apart from the proxies so that the step's scan for
    // moved transforms reads one small array. The transform outlives the entry: a collider
    // leaves the world (and its entry is cleared) before its object can go.
    struct Placed {
        const engine::Transform* transform = nullptr;
        std::uint64_t changes = 0;
    };
    struct RayHitId {
        std::uint32_t id;
        ShapeHit hit;
    };

    // [SECTION] called by the components -------------------------------------------------------
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Refresh(Collider& collider);
    void Forget(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // The deepest contact of `shape`, standing for `self`, with a solid collider that `self`
    // collides with: not its own parts, not ignored ones, and free bodies only when asked.
    std::optional<Contact> DeepestContact(const WorldShape& shape, const Collider& self,
                                          bool withFreeBodies) const;

    void RefreshProxy(std::uint32_t id);
    void AttachBody(std::uint32_t id);
    void SetMover(std::uint32_t id, bool mover);
    void ReattachColliders(Rigidbody& body);
    void StepBodies(float dt);
    void UpdateTriggers();
    bool Ignored(const engine::Handle<Collider>& a, const engine::Handle<Collider>& b) const;
    bool SameMover(const Proxy& a, const Proxy& b) const;

    bool ValidRay(const engine::Ray& ray, float maxDistance, const char* query) const;
    bool ValidSphere(engine::Vec3 center, float radius) const;
    // Whether proxy `id` is found by a sphere query with bounding box `box` (and accepted by
    // `keep`, when there is one).
    bool SphereFinds(std::uint32_t id, engine::Vec3 center, float radius, const Aabb& box,
                     bool skipTriggers, const std::function<bool(const Collider&)>& keep) const;
    // The colliders of `ids` (the query scratch), sorted into the order they were enabled.
    std::vector<Collider*> InEnableOrder(std::vector<std::uint32_t>& ids) const;
    // Brings the index by tag up to date after a tag changed somewhere.
    void SyncTagIndex() const;
    std::optional<RayHitId> NearestOnRay(engine::Vec3 origin, engine::Vec3 dir, float maxDistance,
                                         QueryTriggers triggers) const;
    RaycastHit MakeHit(const RayHitId& found, engine::Vec3 origin, engine::Vec3 dir) const;

    engine::Engine& engine_;
    engine::Vec3 gravity_;
    SpatialHash hash_;
    std::vector<Proxy> proxies_;
    std::vector<Aabb> bounds_;    // by proxy id, apart from the rest for fast rejection
    std::vector<Placed> placed_;  // by proxy id; no transform for a free id
    std::vector<std::uint32_t> freeIds_;
    std::vector<std::uint32_t> movers_;  // proxies moved by a body or a controller
    std::size_t liveColliders_ = 0;
    std::uint64_t nextOrder_ = 1;
    std::vector<engine::Handle<Rigidbody>> bodies_;
    std::set<ColliderPair> ignored_;
    TriggerTracker triggers_;
    std::vector<ColliderPair> touching_;  // scratch of UpdateTriggers
    // Scratch of OverlapSphere, kept to spare an allocation per query; queries run no game
    // code, so nothing can re-enter while it is in use.
    mutable std::vector<std::uint32_t> queryIds_;
    // Live proxies by their object's tag as of tag change count `tagsAt_`; Add and Remove
    // keep it while the count holds, a query rebuilds it when the count moved on.
    mutable TagIndex tags_;
    mutable std::uint64_t tagsAt_ = 0;
};

}  // namespace physics
