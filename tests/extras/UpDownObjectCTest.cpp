// The bobbing prop: along its own axes at its speeds, turning round after each `duration`.
#include "extras/UpDownObjectC.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace {

using engine::Vec3;

// A power of two, so that the legs add up without rounding: 64 frames a second.
constexpr float kFrame = 1.0f / 64;

struct LegCase {
    const char* name;
    float seconds;
    float height;  // with the defaults: 5 units per second, a leg of about 1 second
    int leg;       // the leg it is on, counting from 1
};

void PrintTo(const LegCase& c, std::ostream* os) {
    *os << c.name;
}

class UpDownLegs : public ::testing::TestWithParam<LegCase> {};

TEST_P(UpDownLegs, RiseAndFallWithTheDefaults) {
    SceneRunner run(kFrame);
    engine::Engine& e = run.e;
    engine::GameObject& prop = e.CreateObject("Bobber");
    auto& bob = prop.AddComponent<extras::UpDownObjectC>();
    EXPECT_FLOAT_EQ(bob.moveY, 5);
    EXPECT_FLOAT_EQ(bob.duration, 1);
    run.RunFor(GetParam().seconds);
    // A leg lasts one frame past `duration` (the turn is checked after the move): each leg so
    // far adds a frame's worth of travel to the slack.
    EXPECT_NEAR(prop.transform().position().y, GetParam().height,
                GetParam().leg * 5 * kFrame + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Legs, UpDownLegs,
                         ::testing::Values(LegCase{"half way up", 0.5f, 2.5f, 1},
                                           LegCase{"at the top", 1.0f, 5.0f, 1},
                                           LegCase{"half way down", 1.5f, 2.5f, 2},
                                           LegCase{"back at the bottom", 2.0f, 0.0f, 2},
                                           LegCase{"up again", 2.5f, 2.5f, 3}));

TEST(UpDownObjectC, MovesAlongItsOwnAxes) {
    SceneRunner run(kFrame);
    engine::Engine& e = run.e;
    engine::GameObject& prop = e.CreateObject("Slider");
    prop.transform().SetRotation(engine::Quat::Euler(0, 90, 0));  // its forward is world +x
    auto& slide = prop.AddComponent<extras::UpDownObjectC>();
    slide.moveY = 0;
    slide.moveZ = 2;
    slide.duration = 10;
    run.RunFrames(64);
    EXPECT_TRUE(VecNear(prop.transform().position(), {2, 0, 0}, 1e-3f));
}

}  // namespace
