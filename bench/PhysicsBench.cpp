// Physics queries and the fixed step, each measured beside a peer in the same run:
//   sphere overlaps (radius 5) and ray casts (30 m) among N static colliders (random boxes and
//   spheres over 300 x 300 m): ours, a brute-force scan over every shape, and Bullet's
//   btCollisionWorld with a btDbvtBroadphase (contactTest with a sphere, rayTest);
//   2,000 moving trigger bodies per fixed step: ours, a scan over every pair, and Bullet's
//   discrete collision detection over the same spheres;
//   a fixed step of a still scene of N static colliders (the cost of noticing nothing moved).
// Counters show what each side found, so that the peers visibly do the same work: for queries
// the total over every planned query, and for the trigger step the pairs touching at one
// fixed step, each counted outside the timed loop so that every side counts the same cases.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace {

using engine::Vec3;

constexpr float kHalfArea = 150.0f;
constexpr float kOverlapRadius = 5.0f;
constexpr float kRayLength = 30.0f;
constexpr int kQueries = 4096;

// [SECTION] the scene, the same for every side ------------------------------------------------

struct ShapePlan {
    // Chooses which of the fields below counts: size for a box, radius for a sphere. Both are
    // filled in either way.
    bool box;
    Vec3 position;
    float yawDegrees;
    // Full edge lengths; Bullet wants half of them, so its scene halves them when it builds the
    // shape.
    Vec3 size;     // box
    float radius;  // sphere
};

struct RayPlan {
    Vec3 origin;
    // Unit length, so that a distance along the ray is in metres and kRayLength means the same on
    // every side.
    Vec3 dir;
};

struct ScenePlan {
    std::vector<ShapePlan> shapes;
    std::vector<Vec3> centres;
    std::vector<RayPlan> rays;
};

// Makes the plan for a scene size on the first call and returns the stored one afterwards. The
// fixed seed gives every side the same shapes and queries, and references handed out stay valid
// because a std::map does not move its elements when others are added.
const ScenePlan& Plan(int count) {
    static std::map<int, ScenePlan> plans;
    auto [it, fresh] = plans.try_emplace(count);
    if (!fresh)
        return it->second;
    std::mt19937 gen(1234);
    std::uniform_real_distribution<float> area(-kHalfArea, kHalfArea);
    std::uniform_real_distribution<float> height(0.0f, 10.0f);
    std::uniform_real_distribution<float> size(0.5f, 3.0f);
    std::uniform_real_distribution<float> yaw(0.0f, 360.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    ScenePlan& s = it->second;
    for (int i = 0; i < count; ++i) {
        // Even indices are boxes and odd ones spheres, so 1000 shapes are 500 of each. Every shape
        // draws all its numbers, used or not, and the braces fix the order of the draws; changing
        // either shifts everything drawn after it.
        s.shapes.push_back({i % 2 == 0,
                            {area(gen), height(gen), area(gen)},
                            yaw(gen),
                            {size(gen), size(gen), size(gen)},
                            size(gen) * 0.5f});
    }
    for (int i = 0; i < kQueries; ++i) {
        s.centres.push_back({area(gen), height(gen), area(gen)});
        // The vertical part is cut to a fifth, so the rays run mostly level through the low layer
        // where the shapes lie.
        const Vec3 dir = Vec3{unit(gen), unit(gen) * 0.2f, unit(gen)}.Normalized();
        // A direction of zero length cannot be cast along, so such a draw falls back to Right.
        s.rays.push_back(
            {{area(gen), height(gen), area(gen)}, dir.SqrLength() > 0 ? dir : Vec3::Right()});
    }
    return s;
}

// Times `query(k)` (what the k-th planned query found) in the loop, then runs every planned
// query once more outside it for the counter.
template <typename Query>
void RunQueries(benchmark::State& state, const char* counter, Query&& query) {
    std::size_t i = 0;
    // The index wraps round the plan: iteration 4096 asks query 0 again.
    for (auto _ : state)
        benchmark::DoNotOptimize(query(i++ % kQueries));
    // The number of timed iterations differs from side to side, so the total comes from exactly
    // one pass over the plan and can be compared between them.
    std::size_t total = 0;
    for (std::size_t k = 0; k < kQueries; ++k)
        total += query(k);
    state.counters[counter] = static_cast<double>(total);
}

// [SECTION] ours --------------------------------------------------------------------------------

struct MeadowScene {
    engine::Engine e;
    // Initialised from e, so e must stay declared above it.
    physics::PhysicsWorld& world = e.AddSubsystem<physics::PhysicsWorld>(e);

    explicit MeadowScene(const ScenePlan& plan) {
        for (const ShapePlan& shape : plan.shapes) {
            auto& go = e.CreateObject("Static");
            go.transform().SetPosition(shape.position);
            go.transform().SetEulerAngles({0, shape.yawDegrees, 0});
            if (shape.box) {
                go.AddComponent<physics::BoxCollider>().SetSize(shape.size);
            } else {
                go.AddComponent<physics::SphereCollider>().SetRadius(shape.radius);
            }
        }
    }
    // Copies the world shapes of the very colliders our queries search, so the brute-force side
    // tests the same geometry. The copies hold only while the scene stands still.
    std::vector<physics::WorldShape> Shapes() const {
        std::vector<physics::WorldShape> out;
        for (const auto* c : e.FindObjectsOfType<physics::Collider>()) {
            out.push_back(c->worldShape());
        }
        return out;
    }
};

// Builds the scene for a size once and keeps it until the program ends, since the library may call
// a benchmark function several times while it settles the iteration count. The overlap, ray,
// brute-force and still-step benchmarks share it, so none of them may move or add anything.
MeadowScene& Meadow(int count) {
    static std::map<int, std::unique_ptr<MeadowScene>> scenes;
    auto& scene = scenes[count];
    if (!scene)
        scene = std::make_unique<MeadowScene>(Plan(count));
    return *scene;
}

void BM_Overlap_Meadow(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const ScenePlan& plan = Plan(n);
    MeadowScene& scene = Meadow(n);
    RunQueries(state, "found", [&](std::size_t k) {
        return scene.world.OverlapSphere(plan.centres[k], kOverlapRadius).size();
    });
}

void BM_Raycast_Meadow(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const ScenePlan& plan = Plan(n);
    MeadowScene& scene = Meadow(n);
    RunQueries(state, "hit", [&](std::size_t k) {
        const RayPlan& r = plan.rays[k];
        // Each ray adds 0 or 1, so the counter is the number of rays that hit something, not the
        // number of shapes hit.
        return std::size_t{
            scene.world.Raycast(engine::Ray{r.origin, r.dir}, kRayLength).has_value()};
    });
}

// [SECTION] brute force: every shape, every query ------------------------------------------------

void BM_Overlap_BruteForce(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const ScenePlan& plan = Plan(n);
    const std::vector<physics::WorldShape> shapes = Meadow(n).Shapes();
    // Kept outside the query so that clear() can reuse its memory and the scan is not charged for
    // an allocation each time.
    std::vector<std::size_t> hits;
    RunQueries(state, "found", [&](std::size_t q) {
        const Vec3 c = plan.centres[q];
        hits.clear();
        for (std::size_t k = 0; k < shapes.size(); ++k) {
            if (shapes[k].OverlapsSphere(c, kOverlapRadius))
                hits.push_back(k);
        }
        return hits.size();
    });
}

void BM_Raycast_BruteForce(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const ScenePlan& plan = Plan(n);
    const std::vector<physics::WorldShape> shapes = Meadow(n).Shapes();
    RunQueries(state, "hit", [&](std::size_t k) {
        const RayPlan& r = plan.rays[k];
        // The range shrinks with each hit: after one at 12 m, later shapes are only tried up to 12
        // m. What remains at the end is the nearest hit, whatever the order of the shapes.
        float best = kRayLength;
        bool any = false;
        for (const auto& shape : shapes) {
            if (const auto hit = shape.Raycast(r.origin, r.dir, best)) {
                best = hit->distance;
                any = true;
            }
        }
        return std::size_t{any};
    });
}

// [SECTION] Bullet ------------------------------------------------------------------------------

btVector3 Bt(Vec3 v) {
    return {v.x, v.y, v.z};
}

// Owns a Bullet world and all it points to. The world keeps plain pointers to the configuration,
// dispatcher and broadphase, so those are declared before it and destroyed after it.
struct BulletScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    // Places one object in the world and takes ownership of its shape. Bullet keeps only raw
    // pointers to both, so they live in the two vectors; each is allocated on its own, which keeps
    // the returned reference valid as the vectors grow.
    btCollisionObject& Add(std::unique_ptr<btCollisionShape> shape, Vec3 at, float yawDegrees,
                           bool isStatic) {
        auto object = std::make_unique<btCollisionObject>();
        btTransform t;
        t.setIdentity();
        t.setOrigin(Bt(at));
        t.setRotation(btQuaternion(btVector3(0, 1, 0), yawDegrees * engine::kDeg2Rad));
        object->setWorldTransform(t);
        object->setCollisionShape(shape.get());
        if (isStatic)
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // The index is the object's place in the vector, read before it is pushed: the first
        // object gets 0. DistinctContacts tells objects apart by it.
        object->setUserIndex(static_cast<int>(objects.size()));
        world.addCollisionObject(object.get());
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(object));
        return *objects.back();
    }
    // The vectors are destroyed before the world, which would then be left with pointers to freed
    // objects, so each object is taken out first.
    ~BulletScene() {
        for (auto& o : objects)
            world.removeCollisionObject(o.get());
    }
};

// Bullet's counterpart of Meadow: built once per size from the same plan, then shared by the
// overlap and ray benchmarks.
BulletScene& Bullet(int count) {
    static std::map<int, std::unique_ptr<BulletScene>> scenes;
    auto& scene = scenes[count];
    if (scene)
        return *scene;
    scene = std::make_unique<BulletScene>();
    for (const ShapePlan& s : Plan(count).shapes) {
        std::unique_ptr<btCollisionShape> shape;
        if (s.box) {
            // btBoxShape takes half extents: a size of 2 x 1 x 3 becomes 1 x 0.5 x 1.5.
            shape = std::make_unique<btBoxShape>(Bt(s.size * 0.5f));
        } else {
            shape = std::make_unique<btSphereShape>(s.radius);
        }
        scene->Add(std::move(shape), s.position, s.yawDegrees, true);
    }
    scene->world.updateAabbs();
    return *scene;
}

// Counts each object touched once.
struct DistinctContacts : btCollisionWorld::ContactResultCallback {
    std::vector<int> seen;
    // Called once per contact point, so one object may come up more than once. A positive distance
    // means the surfaces are still apart, and such points are left out.
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* other, int, int) override {
        if (cp.getDistance() <= 0)
            seen.push_back(other->getCollisionObject()->getUserIndex());
        return 0;
    }
    // Sorting brings equal indices together so that unique can drop them: 7, 3, 7 becomes 3, 7, 7
    // and counts as 2. It reorders seen, so call it once the test is done.
    std::size_t Count() {
        std::sort(seen.begin(), seen.end());
        return static_cast<std::size_t>(std::unique(seen.begin(), seen.end()) - seen.begin());
    }
};

void BM_Overlap_Bullet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const ScenePlan& plan = Plan(n);
    BulletScene& scene = Bullet(n);
    // The probe is never added to the world; contactTest takes it from outside. One sphere can
    // therefore serve every query, with only its transform changed.
    btSphereShape probeShape(kOverlapRadius);
    btCollisionObject probe;
    probe.setCollisionShape(&probeShape);
    RunQueries(state, "found", [&](std::size_t k) {
        btTransform t;
        t.setIdentity();
        t.setOrigin(Bt(plan.centres[k]));
        probe.setWorldTransform(t);
        // A new collector for each query, or the objects of earlier queries would be counted
        // again.
        DistinctContacts result;
        scene.world.contactTest(&probe, result);
        return result.Count();
    });
}

void BM_Raycast_Bullet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const ScenePlan& plan = Plan(n);
    BulletScene& scene = Bullet(n);
    RunQueries(state, "hit", [&](std::size_t k) {
        const RayPlan& r = plan.rays[k];
        const btVector3 from = Bt(r.origin);
        // Bullet casts between two points rather than along a direction with a length, so the end
        // point is the origin plus 30 m of the unit direction.
        const btVector3 to = Bt(r.origin + r.dir * kRayLength);
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        scene.world.rayTest(from, to, result);
        return std::size_t{result.hasHit()};
    });
}

// [SECTION] moving trigger bodies ----------------------------------------------------------------

constexpr int kMovers = 2000;
constexpr float kMoverArea = 50.0f;  // half size: 100 x 100 m, so that contacts happen
constexpr float kMoverRadius = 0.5f;
constexpr long kCountedStep = 500;  // the step whose touching pairs every side reports

// Positions of the movers at step k: straight runs that bounce off the area's sides.
struct Movers {
    std::vector<Vec3> start;
    std::vector<Vec3> velocity;
    // All movers share the height 0.5 and have no vertical speed, so they move in one plane and
    // meet when their centres come within 1 m, twice the radius.
    Movers() {
        std::mt19937 gen(99);
        std::uniform_real_distribution<float> area(-kMoverArea, kMoverArea);
        std::uniform_real_distribution<float> speed(-6.0f, 6.0f);
        for (int i = 0; i < kMovers; ++i) {
            start.push_back({area(gen), 0.5f, area(gen)});
            velocity.push_back({speed(gen), 0.0f, speed(gen)});
        }
    }
    // Folds an endless straight run into the range -50 to 50, as a wave with a period of 200. For
    // 60, m is 110 and the result 150 - 110 = 40, 10 m back from the side. For -60, fmod gives
    // -10, which the correction lifts to 190, and the result is -40.
    static float Bounce(float v) {
        const float span = 4 * kMoverArea;
        float m = std::fmod(v + kMoverArea, span);
        if (m < 0)
            m += span;
        return m < 2 * kMoverArea ? m - kMoverArea : 3 * kMoverArea - m;
    }
    // Worked out from the start rather than from the step before, at 0.02 s a step, so any step
    // can be asked for directly. Step 500 is 10 s in: a mover at 6 m/s has run 60 m before
    // folding.
    Vec3 At(int i, long step) const {
        const Vec3 p = start[i] + velocity[i] * (0.02f * static_cast<float>(step));
        return {Bounce(p.x), p.y, Bounce(p.z)};
    }
};

void BM_TriggerStep_Meadow(benchmark::State& state) {
    engine::Engine e;
    auto& world = e.AddSubsystem<physics::PhysicsWorld>(e);
    const Movers movers;
    std::vector<engine::Transform*> transforms;
    for (int i = 0; i < kMovers; ++i) {
        auto& go = e.CreateObject("Mover");
        go.transform().SetPosition(movers.At(i, 0));
        auto& c = go.AddComponent<physics::SphereCollider>();
        c.SetRadius(kMoverRadius);
        c.SetIsTrigger(true);
        go.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
        transforms.push_back(&go.transform());
    }
    // Moves every body, then runs the physics step directly, without an engine frame around it.
    // The timing includes setting the positions, as it does on the other two sides.
    const auto stepTo = [&](long step) {
        for (int i = 0; i < kMovers; ++i)
            transforms[i]->SetPosition(movers.At(i, step));
        world.FixedStep();
    };
    // The bodies were placed at step 0, so the first timed step is 1 and already moves them.
    long step = 0;
    for (auto _ : state)
        stepTo(++step);
    // The loop ends at a step that depends on the iteration count, so all three sides jump to the
    // same step before counting pairs.
    stepTo(kCountedStep);
    state.counters["pairs"] = static_cast<double>(world.triggerContactCount());
}

void BM_TriggerStep_BruteForce(benchmark::State& state) {
    const Movers movers;
    std::vector<physics::WorldShape> shapes(kMovers);
    const auto stepTo = [&](long step) {
        for (int i = 0; i < kMovers; ++i) {
            shapes[i] = physics::WorldShape::Sphere(movers.At(i, step), kMoverRadius);
        }
        std::size_t pairs = 0;
        // Starting b after a visits each pair once and never a body with itself: 2000 * 1999 / 2 =
        // 1,999,000 tests a step.
        for (int a = 0; a < kMovers; ++a) {
            for (int b = a + 1; b < kMovers; ++b)
                pairs += physics::ShapesOverlap(shapes[a], shapes[b]);
        }
        return pairs;
    };
    long step = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(stepTo(++step));
    state.counters["pairs"] = static_cast<double>(stepTo(kCountedStep));
}

void BM_TriggerStep_Bullet(benchmark::State& state) {
    BulletScene scene;
    const Movers movers;
    for (int i = 0; i < kMovers; ++i) {
        auto& o =
            scene.Add(std::make_unique<btSphereShape>(kMoverRadius), movers.At(i, 0), 0, false);
        // This replaces the flags as a whole. Kinematic marks bodies that are placed from outside,
        // and no contact response marks them as triggers, which touch without pushing.
        o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    const auto stepTo = [&](long step) {
        for (int i = 0; i < kMovers; ++i) {
            // Writing the transform in place is enough, because the detection call below updates
            // the bounding boxes before it looks for pairs.
            scene.objects[i]->getWorldTransform().setOrigin(Bt(movers.At(i, step)));
        }
        scene.world.performDiscreteCollisionDetection();
        std::size_t pairs = 0;
        // A manifold can exist for a pair whose bounding boxes overlap while the spheres do not
        // touch: centres 0.8 m apart in both x and z are about 1.13 m apart, more than the 1 m
        // needed. Only manifolds with a contact are counted.
        for (int m = 0; m < scene.dispatcher.getNumManifolds(); ++m) {
            pairs += scene.dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0;
        }
        return pairs;
    };
    long step = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(stepTo(++step));
    state.counters["pairs"] = static_cast<double>(stepTo(kCountedStep));
}

// [SECTION] a still scene ---------------------------------------------------------------------

void BM_StillStep_Meadow(benchmark::State& state) {
    MeadowScene& scene = Meadow(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.world.FixedStep();
}

}  // namespace

// The argument is the number of static colliders, read back through state.range(0). Peers need the
// same arguments, since the size picks the plan and their counters compare only on the same plan.
BENCHMARK(BM_Overlap_Meadow)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Overlap_BruteForce)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Overlap_Bullet)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Raycast_Meadow)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Raycast_BruteForce)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Raycast_Bullet)->Arg(1000)->Arg(10000);
// No argument here: the number of bodies is fixed by kMovers on all three sides.
BENCHMARK(BM_TriggerStep_Meadow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStep_BruteForce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStep_Bullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillStep_Meadow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
