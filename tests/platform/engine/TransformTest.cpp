// Transforms as the game leans on them: world and local values through a hierarchy,
// re-parenting, LookAt, point and direction transforms, Euler angles and the change count.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "support/NamedCase.h"
#include "support/VecNear.h"

namespace {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

// One link of a chain from the root down: its local position, Euler angles and scale.
struct Link {
    Vec3 position;
    Vec3 euler;
    // Links that list only a position and angles keep this default, so they pass their parent's
    // scale on unchanged. A zero scale would collapse everything below the link to one point.
    Vec3 scale = Vec3::One();
};

// A chain of objects, each the child of the one before.
class Chain {
public:
    // Creates L0, L1 and so on, handing each new object the transform made just before it. The
    // first gets a null parent and so becomes a root. All values are written as local ones, so a
    // link's numbers mean the same whatever stands above it.
    explicit Chain(const std::vector<Link>& links) {
        Transform* parent = nullptr;
        for (std::size_t i = 0; i < links.size(); ++i) {
            Transform& t = e.CreateObject("L" + std::to_string(i), parent).transform();
            t.SetLocalPosition(links[i].position);
            t.SetLocalEulerAngles(links[i].euler);
            t.SetLocalScale(links[i].scale);
            chain.push_back(&t);
            parent = &t;
        }
    }
    // Needs at least one link, because back() on an empty vector is undefined. It hands out a
    // writable transform even from a const Chain, which lets the tests below hold the chain const
    // and still move the leaf.
    Transform& leaf() const { return *chain.back(); }
    Transform& at(std::size_t i) const { return *chain[i]; }

    // The transforms in the vector belong to objects of this engine, so the pointers are good only
    // while this Chain exists.
    engine::Engine e;
    std::vector<Transform*> chain;
};

// [SECTION] world values through a hierarchy ------------------------------------------------

struct HierarchyCase {
    const char* name;
    std::vector<Link> links;
    Vec3 worldPosition;  // of the last link
    Quat worldRotation;  // of the last link
    // Measured along the link's own axes, so an ancestor's stretch can show up under another
    // letter: a parent scale of (2, 1, 1) over a child with yaw 90 reads as (1, 1, 2).
    Vec3 lossyScale;     // of the last link
    Vec3 localPoint;     // a point in the last link's space ...
    Vec3 worldPoint;     // ... and where it lands in the world
};

class Hierarchy : public ::testing::TestWithParam<HierarchyCase> {};

// Checks the leaf against worked-out values, then checks each link against its parent. The second
// part would catch a fault in the middle of a chain that happens to cancel out at the leaf.
TEST_P(Hierarchy, WorldValuesComposeThroughEveryAncestor) {
    const HierarchyCase& c = GetParam();
    const Chain chain(c.links);
    const Transform& leaf = chain.leaf();
    EXPECT_TRUE(VecNear(leaf.position(), c.worldPosition));
    EXPECT_TRUE(RotationNear(leaf.rotation(), c.worldRotation));
    EXPECT_TRUE(VecNear(leaf.lossyScale(), c.lossyScale));
    EXPECT_TRUE(VecNear(leaf.TransformPoint(c.localPoint), c.worldPoint));
    // Undoing a scale means dividing by it, so this holds only because no case uses a scale of
    // zero on any axis.
    EXPECT_TRUE(VecNear(leaf.InverseTransformPoint(c.worldPoint), c.localPoint));
    // A child's world position is its parent's transform of its local position.
    for (std::size_t i = 1; i < chain.chain.size(); ++i) {
        // Starts at link 1, as link 0 has no parent to compare with. In TurnedParent, the local
        // (0, 0, 2) turns to (2, 0, 0) and is added to the parent's (10, 0, 0), giving (12, 0, 0).
        EXPECT_TRUE(VecNear(chain.at(i).position(),
                            chain.at(i - 1).TransformPoint(chain.at(i).localPosition())))
            << "link " << i;
    }
}

// Runs on the same cases as the test above, so world writes are tried on a root and under turned,
// scaled, stretched and mirrored parents.
TEST_P(Hierarchy, WorldWritesLandExactlyAndKeepTheParents) {
    const HierarchyCase& c = GetParam();
    const Chain chain(c.links);
    Transform& leaf = chain.leaf();
    // In the Root case the leaf has no parent. The zero vector then only fills the variable, and
    // the check further down is skipped.
    const Vec3 parentAt = leaf.parent() ? leaf.parent()->position() : Vec3{};
    const Vec3 target{-3, 4, 7};
    const Quat turn = Quat::Euler(25, 140, -60);
    // The position is written before the rotation and read after both, so the check also shows
    // that turning a transform leaves its own origin where it was.
    leaf.SetPosition(target);
    leaf.SetRotation(turn);
    EXPECT_TRUE(VecNear(leaf.position(), target, 1e-3f));
    EXPECT_TRUE(RotationNear(leaf.rotation(), turn));
    if (leaf.parent()) {
        EXPECT_TRUE(VecNear(leaf.parent()->position(), parentAt)) << "only the leaf moves";
    }
    // Directions follow the rotation only, whatever the scale.
    const Vec3 d{0.3f, -0.5f, 0.8f};
    // The Root case has scale 2, yet the expected vector is d turned and not doubled. A point sent
    // through TransformPoint would take the scale and the position as well.
    EXPECT_TRUE(VecNear(leaf.TransformDirection(d), turn * d));
    // Feeding in the turned direction and getting d back shows that the two direction calls undo
    // each other.
    EXPECT_TRUE(VecNear(leaf.InverseTransformDirection(turn * d), d));
    EXPECT_TRUE(VecNear(leaf.forward(), turn * Vec3::Forward()));
    EXPECT_TRUE(VecNear(leaf.right(), turn * Vec3::Right()));
    EXPECT_TRUE(VecNear(leaf.up(), turn * Vec3::Up()));
}

// A local point is scaled, then turned, then moved. In Root, (0, 0, 1) doubles to (0, 0, 2), yaw
// 90 turns it to (2, 0, 0), and adding (1, 2, 3) gives (3, 2, 3). Scales multiply down the chain:
// in ScaledGrandparent each local step of 1 counts 2, so the leaf stands at 4. In MirroredParent
// the local 2 is flipped, so 5 - 2 = 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hierarchy,
    ::testing::Values(
        HierarchyCase{"Root",
                      {{{1, 2, 3}, {0, 90, 0}, {2, 2, 2}}},
                      {1, 2, 3},
                      Quat::Euler(0, 90, 0),
                      {2, 2, 2},
                      {0, 0, 1},
                      {3, 2, 3}},
        // Yaw 90 turns the child's forward (+z) to +x.
        HierarchyCase{"TurnedParent",
                      {{{10, 0, 0}, {0, 90, 0}}, {{0, 0, 2}, {}}},
                      {12, 0, 0},
                      Quat::Euler(0, 90, 0),
                      {1, 1, 1},
                      {1, 0, 0},
                      {12, 0, -1}},
        HierarchyCase{"ScaledGrandparent",
                      {{{0, 0, 0}, {}, {2, 2, 2}}, {{1, 0, 0}, {}}, {{1, 0, 0}, {}}},
                      {4, 0, 0},
                      Quat::Identity(),
                      {2, 2, 2},
                      {0, 1, 0},
                      {4, 2, 0}},
        HierarchyCase{"RotationsStack",
                      {{{0, 0, 0}, {0, 90, 0}}, {{0, 0, 0}, {0, 90, 0}}, {{0, 0, 1}, {90, 0, 0}}},
                      {0, 0, -1},
                      Quat::Euler(0, 180, 0) * Quat::Euler(90, 0, 0),
                      {1, 1, 1},
                      {0, 0, 1},
                      {0, -1, -1}},
        // A stretched parent over a turned child: the stretch stays along the parent's x,
        // which is the turned child's z.
        HierarchyCase{"StretchedParentTurnedChild",
                      {{{0, 0, 0}, {}, {2, 1, 1}}, {{0, 0, 0}, {0, 90, 0}}, {{0, 0, 1}, {}}},
                      {2, 0, 0},
                      Quat::Euler(0, 90, 0),
                      {1, 1, 2},
                      {0, 0, 1},
                      {4, 0, 0}},
        HierarchyCase{"MirroredParent",
                      {{{5, 0, 0}, {}, {-1, 1, 1}}, {{2, 0, 0}, {}}},
                      {3, 0, 0},
                      Quat::Identity(),
                      {-1, 1, 1},
                      {1, 0, 0},
                      {2, 0, 0}}),
    CaseName<HierarchyCase>);

// [SECTION] re-parenting --------------------------------------------------------------------

struct ReparentCase {
    const char* name;
    std::vector<Link> newParent;  // a chain; the object goes under its last link
    // True keeps the world position and rotation and lets the local ones change; false keeps the
    // local ones and lets the object jump with its new parent.
    bool worldPositionStays;
};

class Reparenting : public ::testing::TestWithParam<ReparentCase> {};

// Moves a root object under the last link of a chain, checks the pose that was to be kept, then
// takes it out again and checks that the world pose survives that too.
TEST_P(Reparenting, KeepsTheWorldPoseOrTheLocalOneAsAsked) {
    const ReparentCase& c = GetParam();
    Chain chain(c.newParent);
    // Made in the chain's own engine and without a parent, so its local and world poses are equal
    // at the start.
    Transform& t = chain.e.CreateObject("Mover").transform();
    t.SetPosition({3, -1, 2});
    t.SetRotation(Quat::Euler(10, 200, 30));
    t.SetLocalScale({1, 2, 1});
    // Copies of the pose from before the move; both branches below compare against these and not
    // against live values.
    const Vec3 worldBefore = t.position();
    const Quat rotationBefore = t.rotation();
    const Vec3 localBefore = t.localPosition();
    const Quat localRotationBefore = t.localRotation();

    // An assertion and not an expectation, because the pose checks below mean nothing if the new
    // parent was refused.
    ASSERT_TRUE(t.SetParent(&chain.leaf(), c.worldPositionStays));
    EXPECT_EQ(t.parent(), &chain.leaf());
    if (c.worldPositionStays) {
        EXPECT_TRUE(VecNear(t.position(), worldBefore, 1e-3f));
        EXPECT_TRUE(RotationNear(t.rotation(), rotationBefore, 0.05f));
    } else {
        // In the one case that comes here the local (3, -1, 2) stays. Yaw 90 turns it to (2, -1,
        // -3), and the parent's (10, 0, 0) puts the object at (12, -1, -3) in the world.
        EXPECT_TRUE(VecNear(t.localPosition(), localBefore));
        EXPECT_TRUE(RotationNear(t.localRotation(), localRotationBefore));
    }
    // And back to the root, keeping the world pose.
    const Vec3 worldUnder = t.position();
    const Quat rotationUnder = t.rotation();
    // Leaves out the second argument, so the checks below also fix its default: the world pose is
    // kept.
    ASSERT_TRUE(t.SetParent(nullptr));
    EXPECT_EQ(t.parent(), nullptr);
    EXPECT_TRUE(VecNear(t.position(), worldUnder, 1e-3f));
    EXPECT_TRUE(RotationNear(t.rotation(), rotationUnder, 0.05f));
    // Without a parent local and world are the same space, so the local position must now equal
    // the world one.
    EXPECT_TRUE(VecNear(t.localPosition(), worldUnder, 1e-3f));
}

// The new parents all scale evenly on their three axes, so none of them skews the mover. In
// UnderADeepChain the scales multiply to 3 * 1 * 0.5 = 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reparenting,
    ::testing::Values(ReparentCase{"UnderAMovedParent", {{{10, 0, 0}, {}}}, true},
                      ReparentCase{
                          "UnderATurnedScaledParent", {{{1, 2, 3}, {0, 90, 45}, {2, 2, 2}}}, true},
                      ReparentCase{"UnderADeepChain",
                                   {{{1, 0, 0}, {0, 30, 0}, {3, 3, 3}},
                                    {{0, 1, 0}, {20, 0, 0}},
                                    {{0, 0, 2}, {0, 0, 70}, {0.5f, 0.5f, 0.5f}}},
                                   true},
                      ReparentCase{"KeepingTheLocalPose", {{{10, 0, 0}, {0, 90, 0}}}, false}),
    CaseName<ReparentCase>);

TEST(Reparenting, RefusesCyclesAndKeepsTheHierarchy) {
    Chain chain({{{1, 0, 0}, {}}, {{1, 0, 0}, {}}, {{1, 0, 0}, {}}});
    // An object under itself is the shortest possible cycle. Either kind would leave any walk up
    // the parents without an end, so SetParent has to return false and change nothing.
    EXPECT_FALSE(chain.at(0).SetParent(&chain.at(0)));
    EXPECT_FALSE(chain.at(0).SetParent(&chain.at(2))) << "a root under its own grandchild";
    EXPECT_EQ(chain.at(0).parent(), nullptr);
    EXPECT_EQ(chain.at(2).parent(), &chain.at(1));
    // Three local steps of 1 still add up to 3, which shows that the refused calls left the local
    // positions alone as well.
    EXPECT_TRUE(VecNear(chain.leaf().position(), {3, 0, 0}));
}

// [SECTION] moving and turning ----------------------------------------------------------------

TEST(Moving, TranslateAndRotateInOwnOrWorldAxes) {
    // The parent's yaw of 90 keeps the child's own axes apart from the world's, so a mix-up of the
    // two modes shows at once.
    Chain chain({{{0, 0, 0}, {0, 90, 0}}, {{0, 0, 0}, {}}});
    Transform& t = chain.leaf();
    t.Translate({0, 0, 1});  // own forward: world +x under the turned parent
    EXPECT_TRUE(VecNear(t.position(), {1, 0, 0}));
    // False selects the world's axes: z grows by 1 although the object's own forward points along
    // x.
    t.Translate({0, 0, 1}, false);
    EXPECT_TRUE(VecNear(t.position(), {1, 0, 1}));

    // A turn about its own axes is multiplied on the right of the present rotation: the parent's
    // 90 and these 90 make yaw 180.
    t.Rotate({0, 90, 0});  // about its own up
    EXPECT_TRUE(RotationNear(t.rotation(), Quat::Euler(0, 180, 0)));
    t.Rotate({90, 0, 0});  // pitch about its own right
    EXPECT_TRUE(RotationNear(t.rotation(), Quat::Euler(0, 180, 0) * Quat::Euler(90, 0, 0)));
    // A turn about the world's axes goes on the left, so it stands first in the expected product.
    t.Rotate({0, 0, 90}, false);  // about the world's z
    EXPECT_TRUE(RotationNear(
        t.rotation(), Quat::Euler(0, 0, 90) * Quat::Euler(0, 180, 0) * Quat::Euler(90, 0, 0)));
}

struct LookCase {
    const char* name;
    Vec3 from;
    Vec3 target;
    // Settles the roll, which the direction to the target alone leaves open.
    Vec3 up;
};

class LookAt : public ::testing::TestWithParam<LookCase> {};

// Checks the resulting axes and not a fixed rotation, because looking straight along up allows
// more than one valid roll.
TEST_P(LookAt, FacesTheTargetWithUpAsNearAsItCan) {
    const LookCase& c = GetParam();
    Chain chain({{{2, 0, 0}, {0, 45, 0}, {2, 2, 2}}, {{}, {}}});  // under a turned, scaled parent
    Transform& t = chain.leaf();
    // The position has to be set first: LookAt turns toward the target from wherever the transform
    // stands when it is called.
    t.SetPosition(c.from);
    t.LookAt(c.target, c.up);
    const Vec3 toward = (c.target - c.from).Normalized();
    EXPECT_TRUE(VecNear(t.forward(), toward));
    EXPECT_NEAR(Dot(t.right(), c.up), 0, 1e-4f) << "no roll: right stays level with up";
    // When the view runs straight up or down, the object's up lies level and this product is about
    // 0. The small negative bound lets rounding pass there.
    EXPECT_GE(Dot(t.up(), c.up), -1e-4f) << "not upside down";
    EXPECT_TRUE(VecNear(t.InverseTransformDirection(toward), Vec3::Forward()));
}

// In SidewaysUp the view is +z and up is +x, so the object's right comes out as -y. In StraightUp
// and StraightDown the view is parallel to up, so a cross product of the two has no length and
// gives no right axis by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookAt,
    ::testing::Values(LookCase{"Ahead", {0, 0, 0}, {0, 0, 5}, Vec3::Up()},
                      LookCase{"Behind", {0, 0, 0}, {0, 0, -5}, Vec3::Up()},
                      LookCase{"DiagonalAndDown", {1, 5, 1}, {4, 0, -3}, Vec3::Up()},
                      LookCase{"SidewaysUp", {0, 0, 0}, {0, 0, 5}, {1, 0, 0}},
                      LookCase{"StraightUp", {0, 0, 0}, {0, 9, 0}, Vec3::Up()},
                      LookCase{"StraightDown", {3, 3, 3}, {3, -9, 3}, Vec3::Up()}),
    CaseName<LookCase>);

// The target is the object's own position, so there is no direction to face. The yaw of 30 has to
// stay, with no NaN from normalising a zero vector.
TEST(LookAtItself, LeavesTheRotation) {
    engine::Engine e;
    Transform& t = e.CreateObject("Eye").transform();
    t.SetPosition({1, 2, 3});
    t.SetEulerAngles({0, 30, 0});
    t.LookAt({1, 2, 3});
    EXPECT_TRUE(RotationNear(t.rotation(), Quat::Euler(0, 30, 0)));
}

// [SECTION] Euler angles ----------------------------------------------------------------------

struct EulerCase {
    const char* name;
    Vec3 set;       // degrees written
    Vec3 readBack;  // what reading gives: each angle in [0, 360)
};

class EulerAngles : public ::testing::TestWithParam<EulerCase> {};

// Reading gives the same rotation in the usual range; the angles read back set the same
// rotation again.
TEST_P(EulerAngles, RoundTripToTheSameRotation) {
    const EulerCase& c = GetParam();
    // The parent's yaw of 60 makes local and world angles differ, so a getter that returned the
    // wrong kind would fail.
    Chain chain({{{0, 0, 0}, {0, 60, 0}}, {{}, {}}});
    Transform& t = chain.leaf();
    t.SetLocalEulerAngles(c.set);
    const Vec3 local = t.localEulerAngles();
    EXPECT_TRUE(RotationNear(t.localRotation(), Quat::Euler(c.set)));
    EXPECT_TRUE(VecNear(local, c.readBack, 0.05f));
    EXPECT_TRUE(RotationNear(Quat::Euler(local), Quat::Euler(c.set), 0.05f));
    // The tolerance above would accept -0.01 where 0 is expected; this holds the range itself,
    // with 0 allowed and 360 not.
    for (const float a : {local.x, local.y, local.z}) {
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
    }
    // World angles of a child are the parent's turn composed with its own.
    const Vec3 world = t.eulerAngles();
    EXPECT_TRUE(
        RotationNear(Quat::Euler(world), Quat::Euler(0, 60, 0) * Quat::Euler(c.set), 0.05f));
    // Writing back the world angles just read must change nothing, so the setter has to take the
    // parent's 60 out again.
    t.SetEulerAngles(world);
    EXPECT_TRUE(RotationNear(t.localRotation(), Quat::Euler(c.set), 0.05f));
}

// Plain wrapping adds or removes full turns: -100 reads 260, 725 reads 5 and -365 reads 355. A
// pitch past 90 is mirrored to 180 minus itself, with 180 added to yaw and roll, so 120 reads 60,
// 180, 180. With roll folded into yaw, pitch 90 gives 50 - 20 = 30 and pitch -90 gives 50 + 20 =
// 70.
INSTANTIATE_TEST_SUITE_P(
    Cases, EulerAngles,
    ::testing::Values(EulerCase{"Small", {10, 20, 30}, {10, 20, 30}},
                      EulerCase{"YawPast180", {0, 270, 0}, {0, 270, 0}},
                      EulerCase{"NegativeAngles", {-30, -100, -45}, {330, 260, 315}},
                      EulerCase{"AllPast180", {350, 190, 200}, {350, 190, 200}},
                      EulerCase{"PastAFullTurn", {370, 725, -365}, {10, 5, 355}},
                      // Pitch past 90 reads back as the same rotation with pitch under 90.
                      EulerCase{"PitchPast90", {120, 0, 0}, {60, 180, 180}},
                      EulerCase{"PitchPast270", {-120, 30, 0}, {300, 210, 180}},
                      // Gimbal lock: at pitch 90 yaw and roll turn about the same axis,
                      // so only their difference counts and roll reads back as 0.
                      EulerCase{"GimbalDown", {90, 30, 0}, {90, 30, 0}},
                      EulerCase{"GimbalDownWithRoll", {90, 50, 20}, {90, 30, 0}},
                      EulerCase{"GimbalUpWithRoll", {-90, 50, 20}, {270, 70, 0}}),
    CaseName<EulerCase>);

// [SECTION] the change count -----------------------------------------------------------------

struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; whatever they need
    // comes through the two arguments. The second serves the cases that change the parent.
    void (*write)(Transform& root, Transform& other);
    bool moves;  // the world pose of the root's subtree may have changed
};

class ChangeCount : public ::testing::TestWithParam<ChangeCase> {};

// Physics relies on it to skip still colliders: every write that may move a world pose shows on
// the written transform and everything below it, and nothing else does.
TEST_P(ChangeCount, ShowsEveryWriteOnTheSubtreeOnly) {
    const ChangeCase& c = GetParam();
    // The middle link is the one written, which leaves a parent above it that must not change and
    // a child below it that must follow.
    Chain chain({{{1, 0, 0}, {0, 10, 0}}, {{1, 0, 0}, {}}, {{1, 0, 0}, {}}});
    Transform& other = chain.e.CreateObject("Other").transform();
    Transform& sibling = chain.e.CreateObject("Sibling", &chain.at(0)).transform();
    Transform& root = chain.at(1);  // the subtree written: link 1 and link 2
    // Reads the counts afresh on each call, so it serves for both the earlier and the later
    // snapshot. The order is parent, written transform, child, other, sibling, and the indices
    // below rely on it.
    const auto before = [&] {
        return std::vector<std::uint64_t>{chain.at(0).changeCount(), root.changeCount(),
                                          chain.at(2).changeCount(), other.changeCount(),
                                          sibling.changeCount()};
    };
    const std::vector<std::uint64_t> was = before();
    c.write(root, other);
    const std::vector<std::uint64_t> now = before();
    // Compares two truths, so it fails both when a move is missed and when a write without effect
    // is counted. How far the count rises is left open.
    EXPECT_EQ(now[1] != was[1], c.moves) << "the written transform";
    EXPECT_EQ(now[2] != was[2], c.moves) << "its child";
    EXPECT_EQ(now[0], was[0]) << "its parent";
    EXPECT_EQ(now[4], was[4]) << "its parent's other child";
}

// The Same cases write back the value just read and must not count. Both changes of parent must,
// even the one that keeps the world pose: the flag says the pose may have changed, not that it
// did.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeCount,
    ::testing::Values(
        ChangeCase{"LocalPosition",
                   [](Transform& root, Transform&) {
                       root.SetLocalPosition({1, 1, 0});
                   },
                   true},
        ChangeCase{"SameLocalPosition",
                   [](Transform& root, Transform&) { root.SetLocalPosition(root.localPosition()); },
                   false},
        ChangeCase{"WorldPosition",
                   [](Transform& root, Transform&) {
                       // A real move: under the parent's yaw of 10 the link stands at about (1.98,
                       // 0, -0.17).
                       root.SetPosition({0, 0, 0});
                   },
                   true},
        ChangeCase{"LocalRotation",
                   [](Transform& root, Transform&) { root.SetLocalRotation(Quat::Euler(0, 5, 0)); },
                   true},
        ChangeCase{"SameLocalRotation",
                   [](Transform& root, Transform&) { root.SetLocalRotation(root.localRotation()); },
                   false},
        ChangeCase{"EulerAngles",
                   [](Transform& root, Transform&) {
                       root.SetEulerAngles({0, 0, 9});
                   },
                   true},
        ChangeCase{"Scale",
                   [](Transform& root, Transform&) {
                       // The link's own position stays, but its child at local x 1 is now 2 away
                       // from it, so the count has to reach the child too.
                       root.SetLocalScale({2, 1, 1});
                   },
                   true},
        ChangeCase{"SameScale",
                   [](Transform& root, Transform&) { root.SetLocalScale(root.localScale()); },
                   false},
        ChangeCase{"Translate",
                   [](Transform& root, Transform&) {
                       root.Translate({0, 1, 0});
                   },
                   true},
        ChangeCase{"Rotate",
                   [](Transform& root, Transform&) {
                       // The link turns in place while its child swings around it.
                       root.Rotate({0, 1, 0});
                   },
                   true},
        ChangeCase{"LookAt",
                   [](Transform& root, Transform&) {
                       root.LookAt({9, 9, 9});
                   },
                   true},
        ChangeCase{"NewParentKeepingTheWorldPose",
                   [](Transform& root, Transform& other) { root.SetParent(&other); }, true},
        ChangeCase{"NewParentKeepingTheLocalPose",
                   [](Transform& root, Transform& other) { root.SetParent(&other, false); }, true},
        ChangeCase{"Reads",
                   [](Transform& root, Transform&) {
                       (void)root.position();
                       (void)root.TransformPoint({1, 2, 3});
                       (void)root.eulerAngles();
                   },
                   false}),
    CaseName<ChangeCase>);

}  // namespace
