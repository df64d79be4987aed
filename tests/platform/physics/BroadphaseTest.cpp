#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PhysicsScene.h"
#include "physics/SpatialHash.h"

namespace {

using engine::Ray;
using engine::Vec3;

// The grid must find exactly what a scan over every collider finds.
class BroadphaseAgreesWithAScan : public ::testing::Test {
protected:
    BroadphaseAgreesWithAScan() {
        // A fixed seed makes a failing query repeatable. It has to come before the first Add, as
        // scene and queries draw from the same generator.
        s.e.random().Seed(7);
        for (int i = 0; i < 600; ++i)
            Add(i);
        // A few huge ones that the grid keeps on its own list.
        s.Box("Ground", {0, -2, 0}, {400, 1, 400});
        s.Sphere("Dome", {30, 0, -20}, 90);
    }
    float R(float lo, float hi) { return s.e.random().Range(lo, hi); }
    Vec3 RandomPoint() { return {R(-60, 60), R(-5, 25), R(-60, 60)}; }
    void Add(int i) {
        auto& go = s.Object("C" + std::to_string(i), RandomPoint());
        go.transform().SetEulerAngles({R(0, 360), R(0, 360), R(0, 360)});
        go.transform().SetLocalScale({R(0.5f, 2), R(0.5f, 2), R(0.5f, 2)});
        switch (i % 3) {
            case 0:
                go.AddComponent<physics::BoxCollider>().SetSize(
                    {R(0.2f, 6), R(0.2f, 6), R(0.2f, 6)});
                break;
            case 1:
                go.AddComponent<physics::SphereCollider>().SetRadius(R(0.1f, 4));
                break;
            default: {
                auto& c = go.AddComponent<physics::CapsuleCollider>();
                c.SetRadius(R(0.1f, 2));
                c.SetHeight(R(0.5f, 8));
                // Capsules have i % 3 == 2, so i % 9 is 2, 5 or 8, and dividing by 3 gives 0, 1 or
                // 2: the three directions come up in turn.
                c.SetDirection(static_cast<physics::CapsuleDirection>(i % 9 / 3));
            }
        }
        // 5 and 3 share no factor, so triggers fall on all three shapes: 0 is a box, 5 a capsule,
        // 10 a sphere. The scans don't filter them out, so the world's queries must report
        // triggers too.
        if (i % 5 == 0)
            go.GetComponent<physics::Collider>()->SetIsTrigger(true);
        colliders.push_back(go.GetComponent<physics::Collider>());
    }
    std::set<std::string> ScanOverlap(Vec3 c, float r) const {
        std::set<std::string> out;
        for (const physics::Collider* col : AllColliders()) {
            if (col->worldShape().OverlapsSphere(c, r))
                out.insert(col->gameObject().name());
        }
        return out;
    }
    std::string ScanRay(Vec3 o, Vec3 d, float maxDistance) const {
        std::string best;
        float bestDistance = maxDistance;
        for (const physics::Collider* col : AllColliders()) {
            const auto hit = col->worldShape().Raycast(o, d, bestDistance);
            // bestDistance shrinks with each closer hit and limits the next cast. An empty best
            // lets a first hit exactly at maxDistance count; on a tie the earlier collider stays.
            if (hit && (best.empty() || hit->distance < bestDistance)) {
                best = col->gameObject().name();
                bestDistance = hit->distance;
            }
        }
        return best;
    }
    std::vector<physics::Collider*> AllColliders() const {
        return s.e.FindObjectsOfType<physics::Collider>();
    }
    void CheckQueries(int count) {
        for (int q = 0; q < count; ++q) {
            const Vec3 c = RandomPoint();
            const float r = R(0, 12);
            std::set<std::string> found;
            for (const physics::Collider* col : s.world.OverlapSphere(c, r)) {
                found.insert(col->gameObject().name());
            }
            ASSERT_EQ(found, ScanOverlap(c, r)) << "query " << q;

            const Vec3 d = Vec3{R(-1, 1), R(-1, 1), R(-1, 1)}.Normalized();
            if (d.SqrLength() == 0)
                continue;
            const float length = q % 4 == 0 ? physics::PhysicsWorld::kInfinity : R(1, 80);
            const auto hit = s.world.Raycast(Ray{c, d}, length);
            ASSERT_EQ(hit ? hit->gameObject->name() : std::string(), ScanRay(c, d, length))
                << "ray " << q << " from " << c.x << "," << c.y << "," << c.z << " dir " << d.x
                << "," << d.y << "," << d.z << " len " << length << " hit at "
                << (hit ? hit->distance : -1.0f);
        }
    }

    PhysicsScene s;
    std::vector<physics::Collider*> colliders;
};

TEST_F(BroadphaseAgreesWithAScan, OnAStillScene) {
    CheckQueries(400);
}

TEST_F(BroadphaseAgreesWithAScan, AfterCollidersMoveAndSomeLeave) {
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (i % 2 == 0)
            colliders[i]->transform().SetPosition(RandomPoint());
        if (i % 7 == 0)
            colliders[i]->gameObject().SetActive(false);
        if (i % 11 == 0)
            colliders[i]->transform().SetLocalScale({3, 3, 3});
    }
    s.RunFrames(2);
    CheckQueries(400);
}

TEST(SpatialHash, VisitsEachIdOnceAndForgetsRemovedOnes) {
    physics::SpatialHash hash(2.0f);
    hash.Place(0, {{0, 0, 0}, {7, 7, 7}});  // many cells
    hash.Place(1, {{1, 1, 1}, {1.5f, 1.5f, 1.5f}});
    hash.Place(2, {{-1000, -1, -1000}, {1000, 1, 1000}});  // the list of huge ones
    std::vector<std::uint32_t> seen;
    hash.ForEachNear({{0, 0, 0}, {8, 8, 8}}, [&](std::uint32_t id) { seen.push_back(id); });
    // Visiting order isn't checked, so the ids are sorted; a second visit to id 0 through another
    // of its cells would still show as a duplicate.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{0, 1, 2}));

    hash.Remove(0);
    // Placing an id again replaces its old box, hence the size of 2 below, for ids 1 and 2.
    hash.Place(1, {{50, 0, 0}, {51, 1, 1}});  // moved away
    seen.clear();
    hash.ForEachNear({{0, 0, 0}, {8, 8, 8}}, [&](std::uint32_t id) { seen.push_back(id); });
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(hash.size(), 2u);

    seen.clear();
    // The ray runs along +x at y = z = 0.5 and meets id 1's box at x = 50. The second callback
    // answers false for every distance, and the walk must still get that far.
    hash.ForEachAlongRay(
        {0, 0.5f, 0.5f}, {1, 0, 0}, 100, [&](std::uint32_t id) { seen.push_back(id); },
        [](float) { return false; });
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1u), 1) << "the moved one is on the ray";
}

}  // namespace
