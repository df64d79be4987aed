// A navigation test scene: an engine with a navigation world, boxes placed by world centre and
// size, agents, and real frames run until something holds.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavObstacle.h"
#include "nav/NavSurface.h"
#include "nav/NavWorld.h"

namespace nav::testing {

using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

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

inline int ErrorLines(engine::Engine& e, std::string_view text) {
    int n = 0;
    for (const auto& line : e.log().Lines()) {
        n += line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos;
    }
    return n;
}

inline int ErrorLines(engine::Engine& e) {
    return ErrorLines(e, "");
}

inline float FlatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class NavFixture : public ::testing::Test {
protected:
    nav::NavMeshAgent& AddAgent(Vec3 at, std::string name = "Agent") {
        auto& go = e.CreateObject(std::move(name));
        go.transform().SetPosition(at);
        return go.AddComponent<nav::NavMeshAgent>();
    }

    // Runs frames until `done` holds (true) or `seconds` of game time have gone by (false).
    bool RunUntil(float seconds, const std::function<bool()>& done) {
        for (float t = 0; t < seconds; t += kFrame) {
            e.Frame(kFrame);
            if (done())
                return true;
        }
        return false;
    }
    void Run(float seconds) {
        RunUntil(seconds, [] { return false; });
    }
    // Walking done: the path is known and the agent has come to rest.
    static bool Settled(const nav::NavMeshAgent& a) {
        return a.hasPath() && a.velocity().Length() < 0.02f;
    }

    engine::Engine e;
    nav::NavWorld& world = e.AddSubsystem<nav::NavWorld>(e);
};

}  // namespace nav::testing
