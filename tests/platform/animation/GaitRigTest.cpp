// A figure's bones moved in its gaits by how fast its carrier goes: still while it stands, the
// gait of its pace (scaled by its size), legs swinging and the body bobbing on the way, the
// legs tucked while it climbs or falls fast (a jump), the head down while its animator grazes
// and snapping down in a bite.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "animation/Animation.h"
#include "animation/Animator.h"
#include "animation/GaitRig.h"
#include "engine/Engine.h"
#include "support/VecNear.h"

namespace animation::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60;

class GaitRigTest : public ::testing::Test {
protected:
    engine::Engine e;
    GameObject& horse = e.CreateObject("Horse");
    GameObject& figure = e.CreateObject("Figure", &horse.transform());
    GaitRig& rig = figure.AddComponent<GaitRig>();

    GameObject& Bone(const char* name, GameObject& parent, Vec3 at) {
        GameObject& bone = e.CreateObject(name, &parent.transform());
        bone.transform().SetLocalPosition(at);
        return bone;
    }

    GaitRigTest() {
        GameObject& hips = Bone("Hips", figure, {0, 1.3f, -0.5f});
        GameObject& chest = Bone("Chest", hips, {0, 0, 1});
        GameObject& neck = Bone("Neck", chest, {0, 0.2f, 0.3f});
        rig.body = hips;
        rig.chest = chest;
        rig.neck = {neck, Bone("Neck2", neck, {0, 0.3f, 0.2f})};
        rig.head = Bone("Head", *rig.neck[1], {0, 0.3f, 0.1f});
        for (std::size_t leg = 0; leg < 4; ++leg) {
            GameObject* joint = leg < 2 ? &chest : &hips;
            for (std::size_t j = 0; j < 4; ++j) {
                joint = &Bone("Joint", *joint, {leg % 2 ? 0.2f : -0.2f, j == 0 ? 0 : -0.4f, 0});
                rig.legs[leg][j] = *joint;
            }
        }
    }

    // Frames for `seconds`, the horse moved by `velocity` each one.
    void Move(Vec3 velocity, float seconds) {
        for (int i = static_cast<int>(std::round(seconds / kFrame)); i > 0; --i) {
            horse.transform().SetPosition(horse.transform().position() + velocity * kFrame);
            e.Frame(kFrame);
        }
    }

    // How far the upper fore leg is turned from rest, in degrees.
    static float Turned(const GaitRig::Bone& bone) {
        const engine::Quat q = bone->transform().localRotation();
        return 2 * std::acos(std::min(1.0f, std::abs(q.w))) * engine::kRad2Deg;
    }
};

TEST_F(GaitRigTest, AStandingHorseHoldsItsBonesAtRest) {
    Move({0, 0, 0}, 1);
    EXPECT_LT(rig.speed(), 0.01f);
    for (const auto& leg : rig.legs) {
        for (const auto& joint : leg)
            EXPECT_LT(Turned(joint), 0.01f);
    }
    EXPECT_TRUE(VecNear(rig.body->transform().localPosition(), {0, 1.3f, -0.5f}, 1e-4f));
}

TEST_F(GaitRigTest, AFigureNoOneSeesKeepsItsPaceButLeavesItsBones) {
    bool seen = false;
    rig.seen = [&seen] { return seen; };
    Move({0, 0, 12}, 1);
    EXPECT_GT(rig.speed(), 10) << "it still knows how fast it goes";
    for (const auto& leg : rig.legs)
        EXPECT_LT(Turned(leg[0]), 0.01f);
    seen = true;
    Move({0, 0, 12}, 0.3f);
    float most = 0;
    for (const auto& leg : rig.legs)
        most = std::max(most, Turned(leg[0]));
    EXPECT_GT(most, 5) << "seen again, its legs step at once";
}

struct PaceCase {
    float speed, size;
    GaitKind gait;
};

class Paces : public GaitRigTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(Paces, ShowTheGaitOfTheSpeedForTheFiguresSize) {
    const PaceCase& c = GetParam();
    rig.size = c.size;
    Move({0, 0, c.speed}, 1.5f);
    EXPECT_NEAR(rig.speed(), c.speed / c.size, 0.05f);
    EXPECT_NEAR(rig.mix()[static_cast<std::size_t>(c.gait)], 1, 1e-3f);
    // Over a stride the fore leg swings both ways and the body leaves its rest height.
    float forward = 0, back = 0, rise = 0;
    for (int i = 0; i < 60; ++i) {
        Move({0, 0, c.speed}, kFrame);
        const Vec3 foot = rig.legs[kLeftFore][3]->transform().position() -
                          rig.legs[kLeftFore][0]->transform().position();
        forward = std::max(forward, foot.z);
        back = std::min(back, foot.z);
        rise = std::max(rise, std::abs(rig.body->transform().localPosition().y - 1.3f));
    }
    EXPECT_GT(forward, 0.2f);
    EXPECT_LT(back, -0.2f);
    EXPECT_GT(rise, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Paces,
                         ::testing::Values(PaceCase{6, 1, GaitKind::Walk},
                                           PaceCase{8, 1, GaitKind::Trot},
                                           PaceCase{10, 1, GaitKind::Canter},
                                           PaceCase{14, 1, GaitKind::Gallop},
                                           PaceCase{6, 0.6f, GaitKind::Canter}));

TEST_F(GaitRigTest, OffTheGroundTheLegsTuck) {
    Move({0, 0, 10}, 1);
    Move({0, 4, 10}, 0.4f);
    EXPECT_GT(rig.airborne(), 0.9f);
    // The fore knee and the hind hock folded far, whatever the stride was doing.
    EXPECT_GT(Turned(rig.legs[kLeftFore][2]), 80);
    EXPECT_GT(Turned(rig.legs[kRightHind][2]), 50);
    Move({0, 0, 10}, 1);
    EXPECT_LT(rig.airborne(), 0.05f);
}

TEST_F(GaitRigTest, GrazingPutsTheHeadDown) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("H_Eat", 2.5f, false).SetDefaultState("H_Eat");
    const float standing = rig.head->transform().position().y;
    horse.AddComponent<Animator>(controller);
    Move({0, 0, 0}, 1);
    EXPECT_LT(rig.head->transform().position().y, standing - 0.3f);
}

TEST_F(GaitRigTest, ABiteSnapsTheHeadDownAndUpAgain) {
    auto& clips = figure.AddComponent<Animation>(
        std::vector<AnimationClip>{{"run", 0.6f, WrapMode::Loop}, {"runBite", 0.3f}});
    Move({0, 0, 0}, 0.2f);
    const float level = rig.head->transform().position().y;
    ASSERT_TRUE(clips.Play("runBite"));
    Move({0, 0, 0}, 0.15f);
    EXPECT_LT(rig.head->transform().position().y, level - 0.05f) << "half-way through the bite";
    Move({0, 0, 0}, 0.4f);
    EXPECT_NEAR(rig.head->transform().position().y, level, 1e-3f) << "after it";
}

}  // namespace
}  // namespace animation::testing
