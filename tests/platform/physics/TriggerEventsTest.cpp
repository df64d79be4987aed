#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "PhysicsScene.h"

namespace {

using engine::Vec3;
using Lines = std::vector<std::string>;

// A zone trigger at the origin and a kinematic ball that the tests move in and out of it.
class TriggerEvents : public ::testing::Test {
protected:
    // The members below are built before this body runs, so `zone` and `ball` already refer to
    // live colliders. The ball gets a body and the zone stays static; with no body on either side
    // the pair would raise no events. The recorders go on here, so a component that a test adds
    // later hears an event after them.
    TriggerEvents() {
        zone.gameObject().AddComponent<TriggerRecorder>(journal);
        PhysicsScene::Body(ball.gameObject(), true);
        ball.gameObject().AddComponent<TriggerRecorder>(journal);
    }
    // Writes the transform and nothing more; enters and exits follow once frames have run.
    void MoveBall(Vec3 to) { ball.transform().SetPosition(to); }

    TriggerJournal journal;  // outlives the scene, whose teardown still sends exits
    PhysicsScene s;
    // The zone reaches from -1 to 1 on each axis. `s` has to be declared before both references,
    // because their initialisers call it.
    physics::BoxCollider& zone = s.Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    // Starts well outside: with a radius of 0.5 its nearest point is at x = 4.5, while the zone's
    // face is at x = 1.
    physics::SphereCollider& ball = s.Sphere("Ball", {5, 0, 0});
};

TEST_F(TriggerEvents, EnteringGivesBothSidesOneEnterAndLeavingOneExit) {
    s.RunFrames(3);
    EXPECT_TRUE(journal.lines.empty());

    MoveBall({0.5f, 0, 0});
    s.RunFrames(30);
    EXPECT_EQ(journal.lines, (Lines{"Zone enter Ball", "Ball enter Zone"}))
        << "one enter per side, and none repeated while the ball stays inside";
    EXPECT_TRUE(s.world.InTriggerContact(zone, ball));

    MoveBall({5, 0, 0});
    s.RunFrames(30);
    EXPECT_EQ(journal.lines,
              (Lines{"Zone enter Ball", "Ball enter Zone", "Zone exit Ball", "Ball exit Zone"}));

    MoveBall({0, 0, 0});
    s.RunFrames(2);
    EXPECT_EQ(journal.Count("Zone enter Ball"), 2) << "a new entry is a new enter";
}

TEST_F(TriggerEvents, TouchingTheEdgeCountsAsInside) {
    MoveBall({1.5f, 0, 0});  // the ball's surface meets the zone's face at x = 1
    s.RunFrames(3);
    EXPECT_EQ(journal.Count("Zone enter Ball"), 1);
}

TEST_F(TriggerEvents, EventsComeFromTheFixedStepOnly) {
    MoveBall({0, 0, 0});
    s.world.SyncTransforms();
    EXPECT_TRUE(journal.lines.empty()) << "syncing transforms raises no events";
    s.e.time().SetTimeScale(0);
    s.RunFrames(10);
    EXPECT_TRUE(journal.lines.empty()) << "no fixed steps run while time is held";
    s.e.time().SetTimeScale(1);
    s.RunFrames(2);
    EXPECT_EQ(journal.Count("Zone enter Ball"), 1);
}

struct LeaveCase {
    const char* name;
    bool zoneLeaves;  // else the ball leaves
    // Gets the scene as well as the leaver, since some cases destroy through the engine or need a
    // new parent object.
    std::function<void(PhysicsScene&, engine::GameObject&)> leave;
};

class LeavingTheWorld : public TriggerEvents, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheWorld, TheSurvivorGetsTheExitAndTheLeaverHearsNothing) {
    MoveBall({0, 0, 0});
    s.RunFrames(2);
    ASSERT_EQ(journal.lines.size(), 2u);
    journal.lines.clear();

    const LeaveCase& c = GetParam();
    engine::GameObject& leaver = c.zoneLeaves ? zone.gameObject() : ball.gameObject();
    const std::string survivor = c.zoneLeaves ? "Ball" : "Zone";
    c.leave(s, leaver);
    s.RunFrames(3);

    const std::string other = c.zoneLeaves ? "Zone" : "Ball";
    EXPECT_EQ(journal.lines, (Lines{survivor + " exit " + other}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingTheWorld,
    ::testing::Values(LeaveCase{"ZoneDeactivated", true,
                                [](PhysicsScene&, engine::GameObject& go) { go.SetActive(false); }},
                      LeaveCase{"BallDeactivated", false,
                                [](PhysicsScene&, engine::GameObject& go) { go.SetActive(false); }},
                      LeaveCase{"ZoneDestroyed", true,
                                [](PhysicsScene& s, engine::GameObject& go) { s.e.Destroy(&go); }},
                      LeaveCase{"BallDestroyed", false,
                                [](PhysicsScene& s, engine::GameObject& go) { s.e.Destroy(&go); }},
                      LeaveCase{"ParentOfBallDeactivated", false,
                                [](PhysicsScene& s, engine::GameObject& go) {
                                    // Switches the ball off through the hierarchy: its own active
                                    // flag is not touched, yet it has to leave the world just as
                                    // if it had been.
                                    auto& parent = s.e.CreateObject("Parent");
                                    go.transform().SetParent(&parent.transform());
                                    parent.SetActive(false);
                                }}),
    CaseName<LeaveCase>);

TEST_F(TriggerEvents, RemovingTheBodyMakesTheBallStaticAndEndsTheContact) {
    MoveBall({0, 0, 0});
    s.RunFrames(2);
    auto* body = ball.gameObject().GetComponent<physics::Rigidbody>();
    s.e.Destroy(body);
    s.RunFrames(3);
    EXPECT_EQ(ball.attachedRigidbody(), nullptr);
    EXPECT_EQ(journal.lines,
              (Lines{"Zone enter Ball", "Ball enter Zone", "Zone exit Ball", "Ball exit Zone"}))
        << "two static colliders raise no events";
    PhysicsScene::Body(ball.gameObject(), true);
    s.RunFrames(2);
    EXPECT_EQ(journal.Count("Zone enter Ball"), 2) << "a new body brings the contact back";
}

TEST_F(TriggerEvents, ReactivatingInsideEntersAgain) {
    MoveBall({0, 0, 0});
    s.RunFrames(2);
    zone.gameObject().SetActive(false);
    s.RunFrames(2);
    zone.gameObject().SetActive(true);
    s.RunFrames(2);
    EXPECT_EQ(journal.lines, (Lines{"Zone enter Ball", "Ball enter Zone", "Ball exit Zone",
                                    "Zone enter Ball", "Ball enter Zone"}));
}

TEST_F(TriggerEvents, DisablingOnlyTheColliderEndsTheContactOnBothActiveSides) {
    MoveBall({0, 0, 0});
    s.RunFrames(2);
    journal.lines.clear();
    zone.SetEnabled(false);
    EXPECT_EQ(journal.lines, (Lines{"Zone exit Ball", "Ball exit Zone"}))
        << "both objects are still active, so both hear of it at once";
    s.RunFrames(3);
    EXPECT_EQ(journal.lines.size(), 2u);
}

TEST_F(TriggerEvents, IgnoredPairsRaiseNoEventsAndIgnoringEndsAContact) {
    s.world.IgnoreCollision(zone, ball);
    MoveBall({0, 0, 0});
    s.RunFrames(5);
    EXPECT_TRUE(journal.lines.empty());

    s.world.IgnoreCollision(zone, ball, false);
    s.RunFrames(2);
    EXPECT_EQ(journal.Count("Zone enter Ball"), 1);

    s.world.IgnoreCollision(zone, ball, true);
    s.RunFrames(2);
    EXPECT_EQ(journal.Count("Zone exit Ball"), 1);
    EXPECT_EQ(journal.Count("Ball exit Zone"), 1);
    EXPECT_TRUE(s.world.GetIgnoreCollision(ball, zone));
}

TEST_F(TriggerEvents, ABodyOnAParentHearsOfItsChildCollidersContacts) {
    auto& rider = s.Object("Rider", {5, 5, 0});
    PhysicsScene::Body(rider, true);
    rider.AddComponent<TriggerRecorder>(journal);
    auto& foot = s.e.CreateObject("Foot", &rider.transform());
    foot.AddComponent<physics::SphereCollider>();
    foot.AddComponent<TriggerRecorder>(journal);
    ASSERT_EQ(foot.GetComponent<physics::SphereCollider>()->attachedRigidbody(),
              rider.GetComponent<physics::Rigidbody>());

    rider.transform().SetPosition({0, 0, 0});
    s.RunFrames(2);
    EXPECT_EQ(journal.Count("Foot enter Zone"), 1);
    EXPECT_EQ(journal.Count("Rider enter Zone"), 1);
    EXPECT_EQ(journal.Count("Zone enter Foot"), 1);
}

// The step skips colliders whose transform did not change; a write to an ancestor counts as a
// change of every collider below it, whatever the write (position, rotation, scale, a new
// parent) and however deep the collider sits.
struct CarryCase {
    const char* name;
    bool bodyOnCarrier;  // else the carried trigger is static and the zone's side has a body
    int depth;           // levels between the carrier and the trigger
    // Brings the trigger, 2 m beside the carrier at (10, 0, 0), into the zone; the last write
    // is the one that carries it in.
    std::function<void(PhysicsScene&, engine::Transform& carrier)> carry;
};

class CarriedByAnAncestor : public TriggerEvents,
                            public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarriedByAnAncestor, TheTriggerBelowEntersAndQueriesFindIt) {
    const CarryCase& c = GetParam();
    MoveBall({40, 0, 0});  // out of the way
    if (!c.bodyOnCarrier)
        PhysicsScene::Body(zone.gameObject(), true);
    auto& carrier = s.Object("Carrier", {10, 0, 0});
    if (c.bodyOnCarrier)
        PhysicsScene::Body(carrier, true);
    engine::Transform* at = &carrier.transform();
    for (int i = 1; i < c.depth; ++i)
        at = &s.e.CreateObject("Link" + std::to_string(i), at).transform();
    auto& sensor = s.e.CreateObject("Sensor", at);
    sensor.transform().SetLocalPosition({2, 0, 0});
    auto& trigger = sensor.AddComponent<physics::SphereCollider>();
    trigger.SetRadius(0.5f);
    trigger.SetIsTrigger(true);
    sensor.AddComponent<TriggerRecorder>(journal);
    s.RunFrames(2);

    c.carry(s, carrier.transform());
    ASSERT_EQ(journal.Count("Sensor enter Zone"), 0) << "the case must carry it in at the end";
    const Vec3 now = sensor.transform().position();
    ASSERT_LT(now.Length(), 1.0f) << "the case must carry it in";
    s.RunFrames(2);
    EXPECT_EQ(journal.Count("Sensor enter Zone"), 1);
    EXPECT_EQ(journal.Count("Zone enter Sensor"), 1);
    const auto found = s.world.OverlapSphere(now, 0.05f);
    EXPECT_NE(std::find(found.begin(), found.end(), &trigger), found.end())
        << "the broadphase has it where it is now";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarriedByAnAncestor,
    ::testing::Values(CarryCase{"BodyOnTheParentMoves", true, 1,
                                [](PhysicsScene&, engine::Transform& carrier) {
                                    carrier.SetPosition({-2, 0, 0});
                                }},
                      CarryCase{"GrandparentMoves", false, 2,
                                [](PhysicsScene&, engine::Transform& carrier) {
                                    carrier.Translate({-12, 0, 0});
                                }},
                      CarryCase{
                          "ParentTurns", false, 1,
                          [](PhysicsScene& s, engine::Transform& carrier) {
                              carrier.SetPosition({2, 0, 0});
                              s.RunFrames(2);
                              carrier.SetEulerAngles({0, 180, 0});  // the trigger swings to -x
                          }},
                      CarryCase{"GreatGrandparentShrinks", false, 3,
                                [](PhysicsScene& s, engine::Transform& carrier) {
                                    carrier.SetPosition({0, 0, 0});
                                    s.RunFrames(2);
                                    carrier.SetLocalScale({0.1f, 0.1f, 0.1f});
                                }},
                      CarryCase{"NewParentMoves", false, 2,
                                [](PhysicsScene& s, engine::Transform& carrier) {
                                    auto& holder = s.Object("Holder", {-2, 0, 0});
                                    carrier.SetParent(&holder.transform(), false);
                                    s.RunFrames(2);
                                    holder.transform().SetPosition({-12, 0, 0});
                                }}),
    CaseName<CarryCase>);

TEST_F(TriggerEvents, TheTriggerSideHearsFirstWhicheverWasMadeFirst) {
    auto& gate = s.Box("Gate", {20, 0, 0}, {2, 2, 2}, true);  // made after the ball
    gate.gameObject().AddComponent<TriggerRecorder>(journal);
    MoveBall({20, 0, 0});
    s.RunFrames(2);
    MoveBall({30, 0, 0});
    s.RunFrames(2);
    EXPECT_EQ(journal.lines,
              (Lines{"Gate enter Ball", "Ball enter Gate", "Gate exit Ball", "Ball exit Gate"}));
}

// A collider moved to another place in the hierarchy moves with the body above it now.
TEST_F(TriggerEvents, AColliderPutUnderABodyMovesWithItAndRaisesEvents) {
    auto& rider = s.Object("Rider", {5, 5, 0});
    auto& body = PhysicsScene::Body(rider, true);
    auto& apple = s.Sphere("Apple", {5, 5, 0});
    apple.gameObject().AddComponent<TriggerRecorder>(journal);
    s.RunFrames(2);
    ASSERT_EQ(apple.attachedRigidbody(), nullptr);

    apple.transform().SetParent(&rider.transform());
    s.RunFrames(2);
    EXPECT_EQ(body.colliders().size(), 1u);
    rider.transform().SetPosition({0, 0, 0});
    s.RunFrames(2);
    EXPECT_EQ(journal.Count("Zone enter Apple"), 1) << "no longer a static collider";
    EXPECT_EQ(journal.Count("Apple enter Zone"), 1);
}

TEST_F(TriggerEvents, AColliderTakenFromUnderItsBodyIsStaticAgain) {
    auto& rider = s.Object("Rider", {5, 5, 0});
    auto& body = PhysicsScene::Body(rider, true);
    auto& apple = s.e.CreateObject("Apple", &rider.transform());
    apple.AddComponent<physics::SphereCollider>();
    apple.AddComponent<TriggerRecorder>(journal);
    s.RunFrames(2);
    ASSERT_EQ(body.colliders().size(), 1u);

    apple.transform().SetParent(nullptr);
    apple.transform().SetPosition({0, 0, 0});
    s.RunFrames(3);
    EXPECT_TRUE(body.colliders().empty());
    EXPECT_TRUE(journal.lines.empty()) << "a static collider in a static trigger raises nothing";
}

// Which pairs raise events: at least one trigger, and a body or a controller on one side.
struct PairCase {
    const char* name;
    // These words are compared in Make; one that matches no other kind there gives a plain sphere
    // without a body, which is what "static" relies on.
    const char* first;  // "static", "kinematic", "free" (gravity off), "controller"
    bool firstTrigger;
    const char* second;
    bool secondTrigger;
    bool events;
};

class EventRule : public ::testing::TestWithParam<PairCase> {
protected:
    // Builds one side of a pair at the origin. Both sides of a case are made there, so they
    // overlap from the first step and the outcome depends on their kinds alone.
    physics::Collider& Make(const std::string& name, const char* kind, bool trigger) {
        auto& go = s.Object(name, {0, 0, 0});
        physics::Collider* c = nullptr;
        // The controller is itself the collider and gets no body, so its cases show that it counts
        // as the moving side by itself.
        if (std::string(kind) == "controller") {
            c = &go.AddComponent<physics::CharacterController>();
        } else {
            c = &go.AddComponent<physics::SphereCollider>();
        }
        c->SetIsTrigger(trigger);
        if (std::string(kind) == "kinematic")
            PhysicsScene::Body(go, true);
        // Gravity is off so that the body does not fall away from the origin during the frames.
        if (std::string(kind) == "free")
            PhysicsScene::Body(go, false).SetUseGravity(false);
        go.AddComponent<TriggerRecorder>(journal);
        return *c;
    }
    // Declared before the scene so that it is destroyed after it, as teardown may still write
    // exits.
    TriggerJournal journal;
    PhysicsScene s;
};

TEST_P(EventRule, DecidesWhetherAPairRaisesEvents) {
    const PairCase& c = GetParam();
    Make("A", c.first, c.firstTrigger);
    Make("B", c.second, c.secondTrigger);
    s.RunFrames(3);
    if (c.events) {
        EXPECT_EQ(journal.Count("A enter B"), 1);
        EXPECT_EQ(journal.Count("B enter A"), 1);
    } else {
        EXPECT_TRUE(journal.lines.empty());
    }
}

// The rows change one side at a time. A static trigger is silent with a static solid but raises
// events with a kinematic one, while a kinematic solid against a static solid has the body and
// lacks the trigger.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventRule,
    ::testing::Values(
        PairCase{"StaticTriggerStaticSolid", "static", true, "static", false, false},
        PairCase{"StaticTriggerStaticTrigger", "static", true, "static", true, false},
        PairCase{"StaticTriggerKinematicSolid", "static", true, "kinematic", false, true},
        PairCase{"StaticTriggerFreeSolid", "static", true, "free", false, true},
        PairCase{"KinematicTriggerStaticSolid", "kinematic", true, "static", false, true},
        PairCase{"KinematicTriggerKinematicTrigger", "kinematic", true, "kinematic", true, true},
        PairCase{"KinematicSolidStaticSolid", "kinematic", false, "static", false, false},
        PairCase{"ControllerInStaticTrigger", "controller", false, "static", true, true},
        PairCase{"ControllerAndStaticSolid", "controller", false, "static", false, false}),
    CaseName<PairCase>);

// Handlers that change the world while events go out.
class Meddler : public engine::Component, public physics::TriggerReceiver {
public:
    // The handler is given the component itself, so that it can reach its own object and engine
    // without capturing them. Either handler may be left unset.
    std::function<void(Meddler&, physics::Collider&)> onEnter;
    std::function<void(Meddler&, physics::Collider&)> onExit;
    void OnTriggerEnter(physics::Collider& other) override {
        // Calling an empty std::function throws, so an unset handler is skipped.
        if (onEnter)
            onEnter(*this, other);
    }
    void OnTriggerExit(physics::Collider& other) override {
        if (onExit)
            onExit(*this, other);
    }
};

// What `who` heard of `other`, in order, is enter, exit, enter, ...: never a second enter
// before the exit of the first, never an exit without its enter. Returns the contacts still
// open (0 or 1), or -1 when the order is broken.
int OpenContacts(const TriggerJournal& journal, const std::string& who, const std::string& other) {
    int open = 0;
    // Lines about other pairs, or heard by the other side, match neither pattern and are passed
    // over.
    for (const std::string& line : journal.lines) {
        // Enter, exit, enter takes `open` through 1, 0, 1 and returns 1. Two enters in a row reach
        // 2, and an exit at the start reaches -1; both return -1.
        if (line == who + " enter " + other) {
            if (++open > 1)
                return -1;
        } else if (line == who + " exit " + other) {
            if (--open < 0)
                return -1;
        }
    }
    return open;
}

struct ReshowCase {
    const char* name;
    bool zoneHidden;  // else the ball is hidden, and the zone shows it again
};

class ExitHandlerReshows : public TriggerEvents,
                           public ::testing::WithParamInterface<ReshowCase> {};

// Hiding one side ends the contact; the other side's exit handler shows it again while it is
// still being switched off. The switch back is made once the hiding is over, so the contact
// the hiding ended is over on both sides (the hidden side's OnDisable is its end there; it
// hears no exit of it), and being shown again inside the zone starts one new contact.
TEST_P(ExitHandlerReshows, EverySideHearsOneEnterAndOneExitPerContact) {
    const ReshowCase& c = GetParam();
    physics::Collider& hidden = c.zoneHidden ? static_cast<physics::Collider&>(zone) : ball;
    physics::Collider& keeper = c.zoneHidden ? static_cast<physics::Collider&>(ball) : zone;
    const std::string hiddenName = hidden.gameObject().name();
    const std::string keeperName = keeper.gameObject().name();
    auto& meddler = keeper.gameObject().AddComponent<Meddler>();
    // Shared: the scene's teardown still sends exits after this body's locals are gone.
    const auto reshows = std::make_shared<int>(0);
    meddler.onExit = [reshows](Meddler&, physics::Collider& other) {
        if ((*reshows)++ == 0)
            other.gameObject().SetActive(true);
    };
    MoveBall({0, 0, 0});
    s.RunFrames(2);
    ASSERT_EQ(journal.lines, (Lines{"Zone enter Ball", "Ball enter Zone"}));

    hidden.gameObject().SetActive(false);
    EXPECT_EQ(*reshows, 1);
    EXPECT_EQ(journal.Count(keeperName + " exit " + hiddenName), 1)
        << "the contact the hiding ended has its exit at once";
    EXPECT_EQ(journal.Count(hiddenName + " exit " + keeperName), 0)
        << "the hidden side heard OnDisable, not an exit";
    EXPECT_TRUE(hidden.gameObject().activeInHierarchy()) << "the switch back was made after";
    EXPECT_EQ(journal.lines.size(), 3u) << "only the keeper's exit went out during the hiding";
    s.RunFrames(5);

    EXPECT_TRUE(s.world.InTriggerContact(zone, ball));
    EXPECT_EQ(s.world.triggerContactCount(), 1u);
    EXPECT_EQ(OpenContacts(journal, keeperName, hiddenName), 1)
        << ::testing::PrintToString(journal.lines);
    // The hidden side's contacts since its OnDisable pair up as any.
    const TriggerJournal hiddenSince{
        std::vector<std::string>(journal.lines.begin() + 2, journal.lines.end())};
    EXPECT_EQ(OpenContacts(hiddenSince, hiddenName, keeperName), 1)
        << ::testing::PrintToString(journal.lines);
    EXPECT_EQ(journal.Count(keeperName + " enter " + hiddenName), 2)
        << "shown again inside the zone, it enters again once";
    EXPECT_EQ(journal.Count(hiddenName + " enter " + keeperName), 2)
        << ::testing::PrintToString(journal.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitHandlerReshows,
                         ::testing::Values(ReshowCase{"ZoneHiddenBallShowsItAgain", true},
                                           ReshowCase{"BallHiddenZoneShowsItAgain", false}),
                         CaseName<ReshowCase>);

TEST_F(TriggerEvents, AHandlerDeactivatingTheOtherSideSendsItsOwnExitAtOnce) {
    auto& meddler = zone.gameObject().AddComponent<Meddler>();
    meddler.onEnter = [](Meddler&, physics::Collider& other) {
        other.gameObject().SetActive(false);
    };
    MoveBall({0, 0, 0});
    s.RunFrames(3);
    EXPECT_EQ(journal.lines, (Lines{"Zone enter Ball", "Zone exit Ball"}))
        << "the ball was switched off before its own enter went out";
}

TEST_F(TriggerEvents, ATriggerDisarmingItselfLeavesNoHalfContacts) {
    auto& meddler = zone.gameObject().AddComponent<Meddler>();
    meddler.onEnter = [](Meddler& self, physics::Collider&) { self.gameObject().SetActive(false); };
    MoveBall({0, 0, 0});
    s.RunFrames(3);
    EXPECT_EQ(journal.lines, (Lines{"Zone enter Ball"}))
        << "the zone's later components and the ball hear nothing of a contact already over";
    EXPECT_FALSE(s.world.InTriggerContact(zone, ball));
}

TEST_F(TriggerEvents, HandlersMayDestroyObjectsAndAddCollidersWhileEventsGoOut) {
    auto& second = s.Sphere("Second", {6, 0, 0});
    PhysicsScene::Body(second.gameObject(), true);
    second.gameObject().AddComponent<TriggerRecorder>(journal);
    int made = 0;
    auto& meddler = zone.gameObject().AddComponent<Meddler>();
    meddler.onEnter = [&](Meddler& self, physics::Collider& other) {
        if (other.gameObject().name().rfind("Extra", 0) == 0)
            return;
        self.engine().Destroy(&other.gameObject());
        // A new moving trigger right inside the zone, made during delivery; it goes later.
        auto& extra = self.engine().CreateObject("Extra" + std::to_string(made++));
        self.engine().Destroy(&extra, 0.5f);
        extra.AddComponent<physics::SphereCollider>().SetIsTrigger(true);
        extra.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
        extra.AddComponent<TriggerRecorder>(journal);
    };
    MoveBall({0, 0, 0});
    second.transform().SetPosition({0.2f, 0, 0});
    s.RunFrames(60);

    for (const std::string name : {"Ball", "Second"}) {
        EXPECT_EQ(journal.Count("Zone enter " + name), 1) << name;
        EXPECT_EQ(journal.Count(name + " enter Zone"), 1) << "destruction waits for the frame end";
        EXPECT_EQ(journal.Count("Zone exit " + name), 1) << name;
        EXPECT_EQ(journal.Count(name + " exit Zone"), 0) << "destroyed objects hear nothing";
        EXPECT_FALSE(s.e.Find(name));
    }
    for (const std::string name : {"Extra0", "Extra1"}) {
        EXPECT_EQ(journal.Count(name + " enter Zone"), 1) << "colliders made in a handler count";
        EXPECT_EQ(journal.Count("Zone exit " + name), 1) << name;
        EXPECT_FALSE(s.e.Find(name));
    }
}

}  // namespace
