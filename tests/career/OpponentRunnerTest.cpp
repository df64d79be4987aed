// The stand-in racer: it runs its path only while its animator's "run" is true, at its speed,
// facing its way, and stands at the end of it.
#include "career/OpponentRunner.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace career {
namespace {

class OpponentRunnerTest : public SceneTest {
protected:
    // Frames of a tenth of a second.
    OpponentRunnerTest() : SceneTest(0.1f) {
        horse.AddComponent<animation::Animator>(OpponentRunner::MakeController());
        runner.path = {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}};
        runner.speed = 2;
        RunFrames(1);
    }
    void SetRun(bool run) { horse.GetComponent<animation::Animator>()->SetBool("run", run); }
    engine::Vec3 At() const { return horse.transform().position(); }

    engine::GameObject& horse = e.CreateObject("Opponent");
    OpponentRunner& runner = horse.AddComponent<career::OpponentRunner>();
};

TEST_F(OpponentRunnerTest, StandsUntilItsRunIsTrue) {
    RunFor(2);
    EXPECT_TRUE(VecNear(At(), {0, 0, 0}, 1e-4f));
}

TEST_F(OpponentRunnerTest, RunsItsPathAtItsSpeedAndStopsWhenRunIsFalse) {
    SetRun(true);
    RunFor(1);
    EXPECT_TRUE(VecNear(At(), {0, 0, 2}, 1e-3f));
    EXPECT_TRUE(VecNear(horse.transform().forward(), {0, 0, 1}, 1e-3f));
    RunFor(1.5f);  // round the corner: 4 m up, 1 m across
    EXPECT_TRUE(VecNear(At(), {1, 0, 4}, 1e-3f));
    EXPECT_TRUE(VecNear(horse.transform().forward(), {1, 0, 0}, 1e-3f));
    SetRun(false);
    RunFor(1);
    EXPECT_TRUE(VecNear(At(), {1, 0, 4}, 1e-3f));
}

TEST_F(OpponentRunnerTest, StandsAtTheEndOfItsPath) {
    SetRun(true);
    RunFor(10);
    EXPECT_TRUE(VecNear(At(), {3, 0, 4}, 1e-3f));
    EXPECT_EQ(runner.nextPoint(), runner.path.size());
}

}  // namespace
}  // namespace career
