// The turntable spins about the model's own up axis at `speed` degrees per scaled second.
#include "horse/rotateHorse.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/VecNear.h"

namespace horse {
namespace {

TEST(rotateHorse, SpinsAboutItsOwnUpAxisInScaledTime) {
    engine::Engine e;
    engine::GameObject& model = e.CreateObject("Model");
    model.transform().SetRotation(engine::Quat::Euler(90, 0, 0));  // lying on its side
    model.AddComponent<rotateHorse>().speed = 45;
    for (int i = 0; i < 10; ++i)
        e.Frame(0.1f);
    EXPECT_TRUE(RotationNear(model.transform().rotation(),
                             engine::Quat::Euler(90, 0, 0) * engine::Quat::Euler(0, 45, 0)));
    e.time().SetTimeScale(0);
    e.Frame(0.1f);
    EXPECT_TRUE(RotationNear(model.transform().rotation(),
                             engine::Quat::Euler(90, 0, 0) * engine::Quat::Euler(0, 45, 0)));
}

}  // namespace
}  // namespace horse
