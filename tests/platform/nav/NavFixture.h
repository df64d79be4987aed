// A navigation test scene: the scene runner's engine with a navigation world, boxes placed by
// world centre and size, and agents.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavObstacle.h"
#include "nav/NavSurface.h"
#include "nav/NavWorld.h"
#include "support/SceneRunner.h"

namespace nav::testing {

using engine::Vec3;

// A box on a new object at `centre`, turned `yawDeg` about the vertical.
template <typename Box>
Box& AddBox(engine::Engine& e, std::string name, Vec3 centre, Vec3 size, float yawDeg = 0) {
    auto& go = e.CreateObject(std::move(name));
    go.transform().SetPosition(centre);
    go.transform().SetRotation(engine::Quat::Euler(0, yawDeg, 0));
    auto& box = go.AddComponent<Box>();
    box.size = size;
    return box;
}

// Flat ground `side` metres square whose top is at y = 0.
inline nav::NavSurface& AddGround(engine::Engine& e, float side = 40) {
    return AddBox<nav::NavSurface>(e, "Ground", {0, -0.5f, 0}, {side, 1, side});
}

inline float FlatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class NavFixture : public SceneTest {
protected:
    nav::NavMeshAgent& AddAgent(Vec3 at, std::string name = "Agent") {
        auto& go = e.CreateObject(std::move(name));
        go.transform().SetPosition(at);
        return go.AddComponent<nav::NavMeshAgent>();
    }

    // Walking done: the path is known and the agent has come to rest.
    static bool Settled(const nav::NavMeshAgent& a) {
        return a.hasPath() && a.velocity().Length() < 0.02f;
    }

    nav::NavWorld& world = e.AddSubsystem<nav::NavWorld>(e);
};

}  // namespace nav::testing
