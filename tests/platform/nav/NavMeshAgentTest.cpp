// Agents walking the mesh through real engine frames.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "NavFixture.h"

namespace nav::testing {
namespace {

// Open ground, the world built, one agent.
class Agent : public NavFixture {
protected:
    // Walks agents over a navigation mesh in real engine frames and checks where they end up, how
    // they report their path, and how they react to being stopped, pushed, warped, disabled or
    // given bad values. Most tests start from this flat 40 m ground with its mesh already built,
    // add an agent, set a destination and run frames until the agent has settled. A test that adds
    // an obstacle must rebuild the mesh afterwards. The last tests build their own engine, to
    // cover a missing mesh or world, a small crowd and changes of scene.
    void SetUp() override {
        AddGround(e, 40);
        world.Rebuild();
    }
};

TEST_F(Agent, WalksAroundAWallWithoutEverEnteringIt) {
    AddBox<nav::NavObstacle>(e, "Wall", {0, 1, 0}, {1, 2, 16});
    world.Rebuild();
    auto& a = AddAgent({-6, 0, 0});
    const Vec3 goal{6, 0, 0};
    ASSERT_TRUE(a.SetDestination(goal));

    float travelled = 0, widest = 0;
    Vec3 last = a.transform().position();
    const bool arrived = RunUntil(
        [&] {
            const Vec3 p = a.transform().position();
            // The centre keeps clear of the wall by about the agent radius (less a cell).
            EXPECT_FALSE(std::abs(p.x) < 0.5f + 0.3f && std::abs(p.z) < 8 + 0.3f)
                << "at " << p.x << ", " << p.z;
            travelled += FlatDistance(p, last);
            widest = std::max(widest, std::abs(p.z));
            last = p;
            return Settled(a);
        },
        20);
    ASSERT_TRUE(arrived);
    EXPECT_LT(FlatDistance(a.transform().position(), goal), 0.1f);
    EXPECT_GT(widest, 8.0f) << "it went round an end of the wall";
    EXPECT_GT(travelled, 2 * std::hypot(6.0f, 8.0f)) << "no short cut through the wall";
    EXPECT_EQ(ErrorLogCount(), 0);
}

class StoppingDistance : public Agent, public ::testing::WithParamInterface<float> {};

TEST_P(StoppingDistance, TheAgentStopsThatFarShortOfItsDestination) {
    const float stop = GetParam();
    auto& a = AddAgent({-10, 0, 0});
    a.SetStoppingDistance(stop);
    const Vec3 goal{8, 0, 0};
    a.SetDestination(goal);
    ASSERT_TRUE(RunUntil([&] { return Settled(a); }, 15));
    RunFor(0.5f);  // nothing creeps on afterwards
    const float left = FlatDistance(a.transform().position(), goal);
    EXPECT_LE(left, stop + 0.05f);
    EXPECT_GE(left, stop - 0.15f) << "it brakes for the stop rather than overshooting";
    EXPECT_NEAR(a.remainingDistance(), left, 0.05f);
    EXPECT_TRUE(a.hasPath()) << "arriving keeps the path";
}

INSTANTIATE_TEST_SUITE_P(Distances, StoppingDistance, ::testing::Values(0.0f, 1.5f, 4.0f));

struct OffMesh {
    const char* what;
    Vec3 asked;
    Vec3 nearest;  // where the mesh is closest, within a cell
};

class OffMeshDestination : public Agent, public ::testing::WithParamInterface<OffMesh> {};

TEST_P(OffMeshDestination, LeadsToTheNearestPointOnTheMesh) {
    AddBox<nav::NavObstacle>(e, "Rock", {-10, 1, -10}, {4, 2, 4});
    world.Rebuild();
    const OffMesh& c = GetParam();
    auto& a = AddAgent({0, 0, 0});
    ASSERT_TRUE(a.SetDestination(c.asked));
    RunFrames(1);
    EXPECT_LT(Distance(a.destination(), c.nearest), 0.35f)
        << c.what << ": " << a.destination().x << ", " << a.destination().z;
    ASSERT_TRUE(RunUntil([&] { return Settled(a); }, 20)) << c.what;
    EXPECT_LT(FlatDistance(a.transform().position(), a.destination()), 0.1f) << c.what;
    EXPECT_EQ(ErrorLogCount(), 0) << "an off-mesh destination is normal";
}

// The ground ends at x = 20 and the mesh a little inside it, near 19.2. The rock covers z from -12
// to -8, so from -11.5 its nearest side is at -12, and the mesh begins some 0.7 m beyond, near
// -12.7.
INSTANTIATE_TEST_SUITE_P(
    Points, OffMeshDestination,
    ::testing::Values(OffMesh{"beyond the edge", {60, 0, 4}, {19.2f, 0, 4}},
                      OffMesh{"deep below the ground", {5, -30, 5}, {5, 0, 5}},
                      OffMesh{"high in the air", {-3, 25, 2}, {-3, 0, 2}},
                      OffMesh{"inside an obstacle", {-10, 0, -11.5f}, {-10, 0, -12.7f}}));

TEST_F(Agent, ADestinationThatIsNotAPointIsRefusedWithOneErrorLine) {
    auto& a = AddAgent({-5, 0, 0});
    const Vec3 goal{5, 0, 3};
    a.SetDestination(goal);
    RunFor(0.2f);
    for (const Vec3 bad : {Vec3{NAN, 0, 0}, Vec3{0, INFINITY, 0}, Vec3{0, 0, -INFINITY}}) {
        const int before = ErrorLogCount();
        EXPECT_FALSE(a.SetDestination(bad));
        EXPECT_EQ(ErrorLogCount() - before, 1);
    }
    ASSERT_TRUE(RunUntil([&] { return Settled(a); }, 10));
    EXPECT_LT(FlatDistance(a.transform().position(), goal), 0.1f) << "the good one stands";
}

TEST_F(Agent, TheLastDestinationWins) {
    auto& a = AddAgent({0, 0, 0});
    a.SetDestination({-8, 0, 0});
    a.SetDestination({8, 0, 0});  // within the same frame
    RunFor(1);
    EXPECT_GT(a.transform().position().x, 1.0f);

    const Vec3 last{0, 0, 9};
    a.SetDestination(last);  // while walking
    ASSERT_TRUE(RunUntil([&] { return Settled(a); }, 10));
    EXPECT_LT(FlatDistance(a.transform().position(), last), 0.1f);
    EXPECT_EQ(a.destination().z, last.z);
}

// Sets the agent's destination in every Update, as a chasing behaviour does.
struct Chaser : engine::Component {
    engine::Handle<nav::NavMeshAgent> agent;
    Vec3 target;
    void Update() override { agent->SetDestination(target); }
};

TEST_F(Agent, ADestinationRepeatedEveryFrameKeepsTheAgentGoing) {
    auto& a = AddAgent({-10, 0, 0});
    auto& chaser = a.gameObject().AddComponent<Chaser>();
    chaser.agent = a;
    chaser.target = {10, 0, 0};
    // 20 m at 3.5 m/s, with time to start and brake.
    ASSERT_TRUE(RunUntil([&] { return Settled(a); }, 8));
    EXPECT_LT(FlatDistance(a.transform().position(), chaser.target), 0.1f);
}

TEST_F(Agent, GoesOnToItsDestinationWhenNothingElseIsAsked) {
    auto& a = AddAgent({-10, 0, 0});
    a.SetDestination({10, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return Settled(a); }, 10));
    EXPECT_LT(FlatDistance(a.transform().position(), {10, 0, 0}), 0.1f);
}

// Zeroes the agent's velocity in every Update while `hold` is set, as a stunned enemy does.
struct Holder : engine::Component {
    engine::Handle<nav::NavMeshAgent> agent;
    bool hold = false;
    void Update() override {
        // The handle is followed only while holding, so the agent must be assigned before the flag
        // is set.
        if (hold)
            agent->SetVelocity({});
    }
};

TEST_F(Agent, AVelocityZeroedEveryFrameHoldsTheAgentUntilItStops) {
    auto& a = AddAgent({-10, 0, 0});
    auto& holder = a.gameObject().AddComponent<Holder>();
    holder.agent = a;
    a.SetDestination({10, 0, 0});
    RunFor(1);
    ASSERT_GT(a.velocity().Length(), 2.0f) << "walking";

    holder.hold = true;
    RunFrames(1);
    const Vec3 held = a.transform().position();
    RunFor(1);
    EXPECT_LT(Distance(a.transform().position(), held), 0.01f);
    EXPECT_LT(a.velocity().Length(), 1e-4f);
    EXPECT_TRUE(a.hasPath()) << "the destination stays";

    holder.hold = false;
    ASSERT_TRUE(RunUntil([&] { return Settled(a); }, 10));
    EXPECT_LT(FlatDistance(a.transform().position(), {10, 0, 0}), 0.1f);
}

TEST_F(Agent, ASetVelocityIsTheVelocityOfTheNextStep) {
    auto& a = AddAgent({0, 0, 0});
    a.SetVelocity({0, 0, 6});  // no destination: the crowd would not move it
    RunFrames(1);
    EXPECT_NEAR(a.transform().position().z, 6 * kFrame, 1e-3);
    RunFor(2);
    EXPECT_LT(a.velocity().Length(), 0.05f) << "then it slows down by itself";
}

TEST_F(Agent, IsStoppedHoldsItOnItsPathAndReleasingItGoesOn) {
    auto& a = AddAgent({-10, 0, 0});
    a.SetDestination({10, 0, 0});
    RunFor(1);
    a.SetStopped(true);
    RunFor(1);  // brakes at its acceleration
    const Vec3 stopped = a.transform().position();
    RunFor(1);
    EXPECT_LT(Distance(a.transform().position(), stopped), 0.01f);
    EXPECT_TRUE(a.hasPath());
    a.SetStopped(false);
    ASSERT_TRUE(RunUntil([&] { return Settled(a); }, 10));
    EXPECT_LT(FlatDistance(a.transform().position(), {10, 0, 0}), 0.1f);
}

TEST_F(Agent, ResetPathStopsItAndForgetsTheDestination) {
    auto& a = AddAgent({-10, 0, 0});
    a.SetDestination({10, 0, 0});
    RunFor(1);
    a.ResetPath();
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0);
    RunFor(2);
    const Vec3 here = a.transform().position();
    RunFor(1);
    EXPECT_LT(Distance(a.transform().position(), here), 0.01f);
    EXPECT_LT(here.x, 0.0f);
}

TEST_F(Agent, ReportsPlanningThenAPathAndItsLength) {
    auto& a = AddAgent({-5, 0, 0});
    EXPECT_FALSE(a.pathPending());
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0);

    a.SetDestination({5, 0, 0});
    EXPECT_TRUE(a.pathPending());
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), std::numeric_limits<float>::infinity());

    RunFrames(1);
    EXPECT_FALSE(a.pathPending());
    EXPECT_TRUE(a.hasPath());
    EXPECT_NEAR(a.remainingDistance(), 10, 0.1);
    RunFor(1);
    EXPECT_NEAR(a.remainingDistance(), 5 - a.transform().position().x, 0.05);
}

TEST_F(Agent, AnAgentPlacedOffTheMeshSnapsToTheNearestPoint) {
    AddBox<nav::NavObstacle>(e, "Rock", {-10, 1, -10}, {4, 2, 4});
    world.Rebuild();
    auto& outside = AddAgent({5, 3, 50});
    auto& inRock = AddAgent({-10, 0, -11.5f});
    RunFrames(1);
    EXPECT_TRUE(outside.isOnNavMesh());
    EXPECT_LT(Distance(outside.transform().position(), {5, 0, 19.2f}), 0.35f);
    // Nearest to the rock's side 0.5 m away, plus the agent radius.
    EXPECT_LT(Distance(inRock.transform().position(), {-10, 0, -12.7f}), 0.35f);
}

TEST_F(Agent, TurnsTowardsItsVelocityAtItsAngularSpeed) {
    auto& a = AddAgent({0, 0, -10});  // facing +z
    a.SetAngularSpeed(90);
    a.SetDestination({15, 0, -10});  // due +x: a quarter turn
    RunFrames(1);
    RunFrames(1);
    const Vec3 f = a.transform().forward();
    const float turned = std::atan2(f.x, f.z) * engine::kRad2Deg;
    EXPECT_GT(turned, 0.0f) << "towards +x";
    EXPECT_LE(turned, 2 * 90 * kFrame + 1e-3f);
    RunFor(1.5f);
    EXPECT_GT(Dot(a.transform().forward(), {1, 0, 0}), 0.99f);
    EXPECT_LT(std::abs(a.transform().forward().y), 1e-4f) << "upright";
}

TEST_F(Agent, WarpPutsItDownAtOnceAndItGoesOnToItsDestination) {
    auto& a = AddAgent({-10, 0, -10});
    const Vec3 goal{10, 0, 10};
    a.SetDestination(goal);
    RunFor(0.5f);
    EXPECT_TRUE(a.Warp({8, 2, 8}));
    EXPECT_LT(FlatDistance(a.transform().position(), {8, 0, 8}), 1e-3f);
    EXPECT_NEAR(a.transform().position().y, 0, 0.25) << "on the mesh, not in the air";
    ASSERT_TRUE(RunUntil([&] { return Settled(a); }, 3));
    EXPECT_LT(FlatDistance(a.transform().position(), goal), 0.1f);
    EXPECT_FALSE(a.Warp({NAN, 0, 0}));
}

TEST_F(Agent, APushSlidesItButNotThroughAWallAndAFarMovePutsItThere) {
    AddBox<nav::NavObstacle>(e, "Fence", {0, 1, 0}, {0.2f, 2, 16});
    world.Rebuild();
    auto& a = AddAgent({-0.8f, 0, 0});
    RunFrames(1);
    ASSERT_LT(a.transform().position().x, -0.6f);
    // A knock-back of 1 m, as a character controller might make it, ends past the fence's
    // middle: put down there, the agent would come out on the far side.
    a.transform().SetPosition(a.transform().position() + Vec3{1.0f, 0, 0});
    RunFrames(1);
    EXPECT_LT(a.transform().position().x, -0.1f - 0.3f) << "the fence holds";

    a.transform().SetPosition({10, 0, 5});
    RunFrames(1);
    EXPECT_LT(FlatDistance(a.transform().position(), {10, 0, 5}), 1e-3f);
}

TEST_F(Agent, TimeScaleZeroHoldsEveryAgent) {
    auto& a = AddAgent({-10, 0, 0});
    a.SetDestination({10, 0, 0});
    RunFor(1);
    const Vec3 here = a.transform().position();
    e.time().SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(a.transform().position(), here);
    e.time().SetTimeScale(1);
    RunFor(1);
    EXPECT_GT(a.transform().position().x, here.x + 2);
}

TEST_F(Agent, JoinsWhenEnabledLeavesWhenDisabledOrDestroyed) {
    auto& a = AddAgent({-10, 0, 0}, "A");
    auto& b = AddAgent({-10, 0, 5}, "B");
    RunFrames(1);
    EXPECT_EQ(world.crowdSize(), 2);

    a.SetDestination({10, 0, 0});
    a.SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(world.crowdSize(), 1);
    EXPECT_FALSE(a.isOnNavMesh());
    a.SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(world.crowdSize(), 2);
    ASSERT_TRUE(RunUntil([&] { return Settled(a); }, 10)) << "it goes on after a re-enable";

    const engine::Handle<nav::NavMeshAgent> gone(b);
    e.Destroy(&b.gameObject());
    RunFrames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(world.crowdSize(), 1);
    a.SetDestination({0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return Settled(a); }, 10)) << "the crowd goes on without it";
}

TEST_F(Agent, SettingsOutOfRangeAreRefusedWithALogLine) {
    auto& a = AddAgent({0, 0, 0});
    a.SetSpeed(-1);
    a.SetAcceleration(NAN);
    a.SetStoppingDistance(-0.5f);
    a.SetHeight(0);
    a.SetAngularSpeed(INFINITY);
    EXPECT_EQ(ErrorLogCount("refused"), 5);
    EXPECT_EQ(a.speed(), 3.5f);
    EXPECT_EQ(a.acceleration(), 8.0f);
    EXPECT_EQ(a.stoppingDistance(), 0.0f);
    EXPECT_EQ(a.height(), 2.0f);
    EXPECT_EQ(a.angularSpeed(), 120.0f);
}

TEST_F(Agent, TheCrowdGrowsWhenMoreAgentsJoinThanItHasRoomFor) {
    nav::NavSettings tiny;
    tiny.initialCrowdCapacity = 2;
    // Needs an engine of its own, because the fixture's world already exists with default
    // settings.
    engine::Engine small;
    auto& w = small.AddSubsystem<nav::NavWorld>(small, tiny);
    AddGround(small, 40);
    w.Rebuild();
    std::vector<nav::NavMeshAgent*> herd;
    // Five agents for a capacity of two, so the crowd has to grow while earlier members already
    // have destinations. They walk in parallel lanes 4 m apart and do not get in each other's way.
    for (int i = 0; i < 5; ++i) {
        auto& go = small.CreateObject("Horse");
        go.transform().SetPosition({-10, 0, -8.0f + 4.0f * static_cast<float>(i)});
        herd.push_back(&go.AddComponent<nav::NavMeshAgent>());
        herd.back()->SetDestination({10, 0, -8.0f + 4.0f * static_cast<float>(i)});
    }
    for (int i = 0; i < 60 * 10; ++i)
        small.Frame(kFrame);
    EXPECT_EQ(w.crowdSize(), 5);
    // Everyone must have arrived, including those that joined before the crowd grew.
    for (const auto* a : herd)
        EXPECT_GT(a->transform().position().x, 9.5f);
}

// An engine without the navigation world the fixture adds.
using AgentWithoutMesh = SceneTest;
using AgentWithoutWorld = SceneTest;
using AgentScenes = SceneTest;

TEST_F(AgentWithoutMesh, StandsStillAndTheSceneLogsItOnce) {
    e.AddSubsystem<nav::NavWorld>(e);
    e.RegisterScene("Sky", [](engine::Engine& s) {
        for (int i = 0; i < 3; ++i) {
            auto& go = s.CreateObject("Bird");
            go.transform().SetPosition({static_cast<float>(i), 5, 0});
            go.AddComponent<nav::NavMeshAgent>().SetDestination({10, 5, 0});
        }
    });
    e.StartIn("Sky");
    RunFrames(30);
    EXPECT_EQ(ErrorLogCount("no navigation mesh"), 1);
    EXPECT_EQ(ErrorLogCount(), 1);
    const auto* bird = e.Find("Bird");
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->transform().position(), (Vec3{0, 5, 0}));
    EXPECT_FALSE(bird->GetComponent<nav::NavMeshAgent>()->isOnNavMesh());
}

TEST_F(AgentWithoutWorld, LogsAndStands) {
    auto& go = e.CreateObject("Stray");
    auto& a = go.AddComponent<nav::NavMeshAgent>();
    EXPECT_EQ(ErrorLogCount("no navigation world"), 1);
    a.SetDestination({5, 0, 0});
    EXPECT_FALSE(a.Warp({1, 0, 0}));
    RunFrames(10);
    EXPECT_EQ(go.transform().position(), Vec3{});
}

TEST_F(AgentScenes, AgentsOfANewSceneWalkItsMesh) {
    auto& world = e.AddSubsystem<nav::NavWorld>(e);
    // The first scene has a rock where the second scene's agent starts.
    e.RegisterScene("Rocky", [](engine::Engine& s) {
        AddGround(s, 40);
        AddBox<nav::NavObstacle>(s, "Rock", {0, 1, 0}, {6, 2, 6});
    });
    e.RegisterScene("Meadow", [](engine::Engine& s) {
        AddGround(s, 40);
        auto& go = s.CreateObject("Horse");
        go.AddComponent<nav::NavMeshAgent>().SetDestination({0, 0, 10});
    });
    e.StartIn("Rocky");
    e.LoadScene("Meadow");
    RunFrames(1);
    auto* horse = e.Find("Horse");
    ASSERT_NE(horse, nullptr);
    EXPECT_LT(FlatDistance(horse->transform().position(), {0, 0, 0}), 0.05f)
        << "placed on the new mesh, not pushed off the old rock";
    EXPECT_EQ(world.crowdSize(), 1);
    auto* agent = horse->GetComponent<nav::NavMeshAgent>();
    for (int i = 0; i < 60 * 6 && !(agent->hasPath() && agent->velocity().Length() < 0.02f); ++i) {
        RunFrames(1);
    }
    EXPECT_LT(FlatDistance(horse->transform().position(), {0, 0, 10}), 0.1f);
}

TEST_F(AgentScenes, ARestartedApplicationWalksAgain) {
    auto& world = e.AddSubsystem<nav::NavWorld>(e);
    e.RegisterScene("Meadow", [](engine::Engine& s) {
        AddGround(s, 40);
        s.CreateObject("Horse").AddComponent<nav::NavMeshAgent>().SetDestination({0, 0, 5});
    });
    e.StartIn("Meadow");
    RunFrames(30);
    e.RestartApplication("Meadow");
    EXPECT_EQ(world.crowdSize(), 1) << "the old run's agent is gone, the new one joined";
    auto* horse = e.Find("Horse");
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->transform().position().z, 0.0f);
    RunFrames(60 * 4);
    EXPECT_LT(FlatDistance(horse->transform().position(), {0, 0, 5}), 0.1f);
}

}  // namespace
}  // namespace nav::testing
