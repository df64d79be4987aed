// The mate's following: it registers as the level's mate, turns to face the horse and runs only
// while the horse is strictly more than 5 units away; it never moves itself.
#include "career/mateattachdetach.h"

#include <gtest/gtest.h>

#include <memory>

#include "animation/Animator.h"
#include "engine/Engine.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace career {
namespace {

using engine::Vec3;

// One state and no transitions are enough, since the tests read the run parameter itself and not a
// state it might lead to.
std::shared_ptr<const animation::AnimatorController> MateController() {
    auto c = std::make_shared<animation::AnimatorController>();
    c->AddState("Idle", 1).AddParameter("run", animation::ParameterType::Bool);
    return c;
}

class MateFollowing : public SceneTest {
protected:
    MateFollowing() {
        player.transform().SetPosition({0, 0, 0});
        mate.transform().SetPosition(kMate);
        auto& animator = mate.AddComponent<animation::Animator>(MateController());
        follower = &mate.AddComponentWith<mateattachdetach>([&](mateattachdetach& m) {
            m.myPlayer = player;
            m.me = animator;
        });
    }
    bool Runs() const { return mate.GetComponent<animation::Animator>()->GetBool("run"); }

    static constexpr Vec3 kMate{10, 0, 0};
    engine::GameObject& player = e.CreateObject("Horse");
    engine::GameObject& mate = e.CreateObject("mate");
    // Points at a component that lives in e, so it must not be used beyond the fixture's life.
    mateattachdetach* follower = nullptr;
};

struct DistanceCase {
    const char* name;
    float distance;
    bool runs;
};

// 4.99, 5 and 5.01 close in on the limit: exactly 5 still counts as near.
const DistanceCase kDistances[] = {
    {"Beside", 0.5f, false},     {"JustInside", 4.99f, false}, {"AtFive", 5.0f, false},
    {"JustBeyond", 5.01f, true}, {"FarAway", 30, true},
};

class MateRunDistance : public MateFollowing, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(MateRunDistance, RunsOnlyBeyondFiveUnits) {
    follower->atachted = true;
    // Straight along x, so the distance is exact in floats.
    player.transform().SetPosition(kMate - Vec3{GetParam().distance, 0, 0});
    RunFrames(1);
    EXPECT_EQ(Runs(), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Table, MateRunDistance, ::testing::ValuesIn(kDistances),
                         CaseName<DistanceCase>);

TEST_F(MateFollowing, RegistersAsTheLevelsMate) {
    EXPECT_EQ(mateattachdetach::instance->get(), follower);
}

TEST_F(MateFollowing, WaitsUntilAttached) {
    player.transform().SetPosition({10, 0, 30});
    const Vec3 facing = mate.transform().forward();
    RunFrames(1);
    EXPECT_FALSE(Runs());
    EXPECT_TRUE(VecNear(mate.transform().forward(), facing, 1e-5f));
}

TEST_F(MateFollowing, OnceAttachedFacesTheHorseWithoutMoving) {
    follower->atachted = true;
    player.transform().SetPosition({10, 0, 30});
    RunFrames(1);
    EXPECT_TRUE(VecNear(mate.transform().forward(), {0, 0, 1}, 1e-4f));
    player.transform().SetPosition({-20, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(VecNear(mate.transform().forward(), {-1, 0, 0}, 1e-4f));
    EXPECT_TRUE(VecNear(mate.transform().position(), kMate, 1e-6f)) << "it sets no position";
    EXPECT_TRUE(Runs());
    player.transform().SetPosition({8, 0, 0});
    RunFrames(1);
    EXPECT_FALSE(Runs()) << "caught up, it stops running";
}

}  // namespace
}  // namespace career
