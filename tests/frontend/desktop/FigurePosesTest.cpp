// The poses a horse's figure takes from its animator: still while it stands, the head down to
// eat, lying down, rearing on the hind legs, the legs in diagonal pairs while it walks (also for
// a controller that names no gait, from its pace), and the parts told apart by where they sit.
// The figure is one of boxes (a body, a head, four legs), as a figure without a skeleton is; one
// on a skeleton is left to its bones.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "animation/Animator.h"
#include "animation/GaitRig.h"
#include "content/HorseFigure.h"
#include "content/MeshShape.h"
#include "engine/Engine.h"
#include "frontend/desktop/FigurePoses.h"
#include "graphics/Primitives.h"
#include "graphics/Renderer.h"
#include "support/SceneRunner.h"

namespace frontend::desktop::testing {
namespace {

// The horse's states as the Parts name them, with a walk on a bool as the stand-in has it.
std::shared_ptr<const animation::AnimatorController> HorseController() {
    using animation::ConditionMode;
    auto c = std::make_shared<animation::AnimatorController>();
    // Only Idle and Walk are joined by transitions. The three H_ states have none leading into
    // them, so a test has to enter them through Play.
    c->AddState("Idle", 2.0f)
        .AddState("Walk", 1.0f)
        .AddState("H_Eat", 2.5f, false)
        .AddState("H_Death01", 2.0f, false)
        .AddState("H_Attack_Front_Legs", 1.5f, false)
        .AddParameter("walking", animation::ParameterType::Bool)
        .SetDefaultState("Idle");
    c->AddTransition({"Idle", "Walk", {{"walking", ConditionMode::If}}});
    c->AddTransition({"Walk", "Idle", {{"walking", ConditionMode::IfNot}}});
    return c;
}

// A figure of plain meshes under `owner`: a body, a head and four legs, standing on its origin
// and facing +z.
void AddBoxFigure(engine::GameObject& owner) {
    constexpr float kLeg = 0.8f;
    engine::GameObject& root = owner.engine().CreateObject("HorseFigure", &owner.transform());
    content::AddShapeChild(root, "Body", {0, kLeg + 0.4f, 0},
                           graphics::Primitives::Box({0.9f, 0.8f, 2.0f}), nullptr);
    content::AddShapeChild(root, "Head", {0, kLeg + 1.0f, 1.1f},
                           graphics::Primitives::Box({0.4f, 0.9f, 0.5f}), nullptr);
    for (const float x : {-0.3f, 0.3f}) {
        for (const float z : {-0.75f, 0.75f})
            content::AddShapeChild(root, "Leg", {x, kLeg / 2, z},
                                   graphics::Primitives::Cylinder(0.12f, kLeg, 8), nullptr);
    }
}

// Where a part of the figure is drawn: its box in the world, posed or not.
struct Drawn {
    engine::Vec3 center;
    // Lowest world height among the eight corners of the box. The horse stands at y = 0, so this
    // is also the height above the ground.
    float bottom = 0;
};

class FigurePosesTest : public SceneTest {
protected:
    engine::GameObject& horse = e.CreateObject("Horse");
    animation::Animator* animator = nullptr;
    FigurePoses poses;

    explicit FigurePosesTest(
        std::shared_ptr<const animation::AnimatorController> controller = HorseController()) {
        horse.transform().SetPosition({3, 0, -2});
        horse.transform().SetLocalEulerAngles({0, 90, 0});  // facing +x: the poses turn with it
        animator = &horse.AddComponent<animation::Animator>(std::move(controller));
        AddBoxFigure(horse);
        RunFrames(1);
    }

    // Frames for that long, the poses updated after each as the window does.
    void Run(float seconds) {
        for (int i = FramesIn(seconds); i > 0; --i) {
            RunFrames(1);
            poses.Update(e);
        }
    }

    // Parts by name; the legs as "Leg front left" and so on, told apart by where they stand.
    std::map<std::string, Drawn> Parts() const {
        std::map<std::string, Drawn> out;
        for (graphics::Renderer* r : horse.GetComponentsInChildren<graphics::Renderer>()) {
            const engine::Transform& t = r->transform();
            graphics::Mat4 model = graphics::Mat4::TRS(t.position(), t.rotation(), t.lossyScale());
            // No pose means the part is drawn where its transform puts it. A pose is multiplied
            // from the left, so it acts in world space after the part's own placement; the other
            // way round it would act in the part's local axes.
            if (const graphics::Mat4* pose = poses.For(r))
                model = *pose * model;
            const graphics::Bounds& b = r->DrawnMesh()->bounds();
            Drawn d{model.MultiplyPoint3x4(b.center), std::numeric_limits<float>::max()};
            // The three bits of the corner number choose low or high on x, y and z: corner 5 takes
            // high x, low y, high z. All eight are tried because a turned box can have its lowest
            // point at any corner.
            for (int corner = 0; corner < 8; ++corner) {
                const engine::Vec3 lo = b.min(), hi = b.max();
                d.bottom = std::min(d.bottom, model
                                                  .MultiplyPoint3x4({corner & 1 ? hi.x : lo.x,
                                                                     corner & 2 ? hi.y : lo.y,
                                                                     corner & 4 ? hi.z : lo.z})
                                                  .y);
            }
            std::string name = r->gameObject().name();
            // The four legs share one name and would overwrite each other in the map. The signs of
            // the local position tell them apart, and unlike world positions they do not change
            // with the horse's heading.
            if (name == "Leg") {
                const engine::Vec3 local = t.localPosition();
                name += local.z > 0 ? " front" : " hind";
                name += local.x < 0 ? " left" : " right";
            }
            // Two parts that still share a name here leave only the later one in the map.
            out[name] = d;
        }
        return out;
    }

public:
    // How far forward a part is drawn, along the horse's heading.
    float Ahead(const Drawn& d) const {
        // The dot product keeps only the distance along the heading: with the horse at x = 3
        // facing +x, a centre at x = 4 gives 1, whatever its height or sideways offset.
        return engine::Dot(d.center - horse.transform().position(),
                           horse.transform().rotation() * engine::Vec3::Forward());
    }
};

TEST_F(FigurePosesTest, AStandingHorseIsDrawnAsTheSceneHoldsIt) {
    Run(0.5f);
    // A resting part must have no pose at all; a matrix that changes nothing would fail here too.
    for (graphics::Renderer* r : horse.GetComponentsInChildren<graphics::Renderer>())
        EXPECT_EQ(poses.For(r), nullptr) << r->gameObject().name();
}

// [SECTION] actions ---------------------------------------------------------------------------

struct ActionCase {
    // Serves both as the state to play and as the one the animator must still be in when the check
    // runs.
    std::string_view state;
    float seconds;  // into the state
    std::function<void(const std::map<std::string, Drawn>& still,
                       const std::map<std::string, Drawn>& posed)>
        check;
    friend void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.state; }
};

// The fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class Actions : public FigurePosesTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(Actions, PoseTheFigure) {
    Run(0.1f);
    // Taken before Play, while the horse still idles, so that it can serve as the reference.
    const auto still = Parts();
    ASSERT_TRUE(animator->Play(GetParam().state));
    Run(GetParam().seconds);
    // Stops the test if the animator has left the state by now, since the check would then judge
    // some other pose.
    ASSERT_EQ(animator->currentState(), GetParam().state);
    GetParam().check(still, Parts());
}

INSTANTIATE_TEST_SUITE_P(
    States, Actions,
    ::testing::Values(
        ActionCase{"H_Eat", 1.2f,
                   [](const auto& still, const auto& posed) {
                       EXPECT_LT(posed.at("Head").center.y, still.at("Head").center.y - 0.4f)
                           << "head down to the grass";
                       // Eating moves the head alone: body and foreleg must stay within a
                       // ten-thousandth of their resting place.
                       EXPECT_NEAR(posed.at("Body").center.y, still.at("Body").center.y, 1e-4f);
                       EXPECT_NEAR(posed.at("Leg front left").bottom,
                                   still.at("Leg front left").bottom, 1e-4f);
                   }},
        ActionCase{"H_Death01", 1.4f,
                   [](const auto& still, const auto& posed) {
                       EXPECT_LT(posed.at("Body").center.y, still.at("Body").center.y - 0.5f)
                           << "lying down";
                       // Each part is looked at, not just the body, because laying the figure down
                       // can push a leg or the head below y = 0. Sinking by up to 0.15 is let
                       // pass.
                       for (const auto& [name, part] : posed)
                           EXPECT_GT(part.bottom, -0.15f) << name << " stays out of the ground";
                   }},
        ActionCase{"H_Attack_Front_Legs", 0.75f, [](const auto& still, const auto& posed) {
                       EXPECT_GT(posed.at("Head").center.y, still.at("Head").center.y + 0.5f)
                           << "rearing";
                       EXPECT_GT(posed.at("Leg front left").bottom,
                                 still.at("Leg front left").bottom + 0.3f)
                           << "forelegs off the ground";
                       // Looser than the 1e-4 used for eating, which leaves room for the leg's box
                       // to tilt while it still carries the horse.
                       EXPECT_NEAR(posed.at("Leg hind left").bottom,
                                   still.at("Leg hind left").bottom, 0.15f)
                           << "standing on the hind legs";
                   }}));

// [SECTION] gaits -----------------------------------------------------------------------------

// Which way each leg's hoof has swung from where it stands, along the heading.
std::map<std::string, float> Swings(const FigurePosesTest& test,
                                    const std::map<std::string, Drawn>& still,
                                    const std::map<std::string, Drawn>& posed) {
    std::map<std::string, float> out;
    // The swing is taken at the centre of each leg's box, positive ahead of its resting place and
    // negative behind it.
    for (const auto& [name, part] : posed) {
        if (name.starts_with("Leg"))
            out[name] = test.Ahead(part) - test.Ahead(still.at(name));
    }
    return out;
}

// Signs of products show who swings together: front left +0.1 with hind right +0.1 gives a
// positive product, with front right -0.1 a negative one. The first check makes sure the swing is
// large enough for its sign to mean something.
void ExpectDiagonalPairs(const std::map<std::string, float>& swing) {
    EXPECT_GT(std::abs(swing.at("Leg front left")), 0.02f) << "the legs move";
    EXPECT_GT(swing.at("Leg front left") * swing.at("Leg hind right"), 0) << "a diagonal pair";
    EXPECT_LT(swing.at("Leg front left") * swing.at("Leg front right"), 0) << "opposite pairs";
}

// A horse on a skeleton walks on its bones (animation::GaitRig): no correction on top.
TEST_F(SceneTest, AFigureOnASkeletonIsLeftToItsBones) {
    engine::GameObject& horse = e.CreateObject("Horse");
    horse.AddComponent<animation::Animator>(HorseController()).SetBool("walking", true);
    content::AttachHorseFigure(horse, content::HorseFigureTemplate(), 1, nullptr);
    FigurePoses poses;
    for (int i = 0; i < FramesIn(0.5f); ++i) {
        horse.transform().SetPosition({0, 0, 3.0f * static_cast<float>(i) / 60});
        RunFrames(1);
        poses.Update(e);
    }
    const auto renderers = horse.GetComponentsInChildren<graphics::Renderer>();
    ASSERT_FALSE(renderers.empty());
    for (graphics::Renderer* r : renderers)
        EXPECT_EQ(poses.For(r), nullptr) << r->gameObject().name();
}

TEST_F(FigurePosesTest, WalkingSwingsTheLegsInDiagonalPairsAndBackAndForth) {
    Run(0.1f);
    const auto still = Parts();
    animator->SetBool("walking", true);
    Run(0.1f);
    const auto first = Swings(*this, still, Parts());
    ExpectDiagonalPairs(first);
    Run(0.35f);  // about half a stride on
    const auto later = Swings(*this, still, Parts());
    ExpectDiagonalPairs(later);
    // A negative product means the same leg is now on the other side of its resting place, so it
    // swings to and fro and does not just lean one way.
    EXPECT_LT(first.at("Leg front left") * later.at("Leg front left"), 0) << "and back";
}

class PlainController : public FigurePosesTest {
protected:
    // Static because it is called to build the argument for the base class, before this object's
    // own part exists.
    static std::shared_ptr<const animation::AnimatorController> OneState() {
        auto c = std::make_shared<animation::AnimatorController>();
        c->AddState("Default", 1.0f).SetDefaultState("Default");
        return c;
    }
    PlainController() : FigurePosesTest(OneState()) {}
};

TEST_F(PlainController, AFigureMovingAtAPaceWalksThoughItsControllerNamesNoGait) {
    Run(0.1f);
    const auto still = Parts();
    const engine::Vec3 start = horse.transform().position();
    for (int i = 1; i <= 12; ++i) {
        horse.transform().SetPosition(start +
                                      engine::Vec3{2.0f * kFrame * static_cast<float>(i), 0, 0});
        RunFrames(1);
        poses.Update(e);
    }
    // Back where it stood, so only the legs' swing is measured.
    horse.transform().SetPosition(start);
    RunFrames(1);
    poses.Update(e);
    bool moved = false;
    for (const auto& [name, swing] : Swings(*this, still, Parts()))
        moved = moved || std::abs(swing) > 0.02f;
    EXPECT_TRUE(moved);
}

// [SECTION] parts -----------------------------------------------------------------------------

struct RoleCase {
    Box3 part;
    PartRole role;
    const char* what;
    friend void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.what; }
};

class Roles : public ::testing::TestWithParam<RoleCase> {};

TEST_P(Roles, ComeFromWhereAPartSitsInTheFigure) {
    // A figure 2.2 high and 2.4 long, facing +z, standing on 0.
    Box3 figure;
    // Two opposite corners span the whole figure: z from -1.1 to 1.3 is the length of 2.4.
    figure.Add(engine::Vec3{-0.5f, 0, -1.1f});
    figure.Add(engine::Vec3{0.5f, 2.2f, 1.3f});
    EXPECT_EQ(RoleOf(GetParam().part, figure), GetParam().role);
}

Box3 BoxOf(engine::Vec3 min, engine::Vec3 max) {
    Box3 b;
    b.Add(min);
    b.Add(max);
    return b;
}

// The later cases show that one trait alone does not make a role. The rider is as high as the head
// but sits over the middle, the tail is at an end but the rear one, and the flat part touches the
// ground like a leg yet is only 0.3 of 2.2 high.
INSTANTIATE_TEST_SUITE_P(
    Parts, Roles,
    ::testing::Values(
        RoleCase{BoxOf({0.2f, 0, 0.6f}, {0.4f, 0.8f, 0.8f}), PartRole::FrontLeg, "foreleg"},
        RoleCase{BoxOf({-0.4f, 0, -0.9f}, {-0.2f, 0.8f, -0.7f}), PartRole::HindLeg, "hind leg"},
        RoleCase{BoxOf({-0.45f, 0.8f, -1}, {0.45f, 1.6f, 1}), PartRole::Body, "body"},
        RoleCase{BoxOf({-0.2f, 1.3f, 0.85f}, {0.2f, 2.2f, 1.3f}), PartRole::Head, "head"},
        RoleCase{BoxOf({-0.1f, 1.0f, -1.1f}, {0.1f, 1.5f, -0.9f}), PartRole::Body, "tail"},
        RoleCase{BoxOf({-0.3f, 1.6f, -0.3f}, {0.3f, 2.1f, 0.3f}), PartRole::Body,
                 "rider on its back"},
        RoleCase{BoxOf({-0.5f, 0, -1.1f}, {0.5f, 0.3f, 1.3f}), PartRole::Body,
                 "a low flat part is no leg"}));

}  // namespace
}  // namespace frontend::desktop::testing
