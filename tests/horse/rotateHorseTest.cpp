// The turntable spins about the model's own up axis at `speed` degrees per scaled second.
#include "horse/rotateHorse.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace horse {
namespace {

TEST(rotateHorse, SpinsAboutItsOwnUpAxisInScaledTime) {
    SceneRunner run(0.1f);
    engine::Engine& e = run.e;
    engine::GameObject& model = e.CreateObject("Model");
    model.transform().SetRotation(engine::Quat::Euler(90, 0, 0));  // lying on its side
    model.AddComponent<rotateHorse>().speed = 45;
    run.RunFrames(10);
    EXPECT_TRUE(RotationNear(model.transform().rotation(),
                             engine::Quat::Euler(90, 0, 0) * engine::Quat::Euler(0, 45, 0)));
    e.time().SetTimeScale(0);
    run.RunFrames(1);
    EXPECT_TRUE(RotationNear(model.transform().rotation(),
                             engine::Quat::Euler(90, 0, 0) * engine::Quat::Euler(0, 45, 0)));
}

}  // namespace
}  // namespace horse
