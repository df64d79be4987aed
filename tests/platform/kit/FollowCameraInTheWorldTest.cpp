// The chase camera behind the horse in the world: behind it from the first frame, keeping up
// and swinging round behind its heading as it goes, turned by a drag on the camera pad by the
// drag's length and no more, held while the pad is in use and handed back after, and not
// lifted by a jump.
#include "kit/FollowCamera.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "input/Input.h"
#include "input/Touch.h"
#include "input/VirtualJoystick.h"
#include "kit/Heading.h"
#include "support/WorldFixture.h"
#include "ui/Widget.h"

namespace kit {
namespace {

using engine::Vec3;

class FollowCameraInTheWorld : public WorldFixture {
protected:
    const FollowCamera& follow() { return *Get("MainCamera").GetComponent<FollowCamera>(); }
    float HorseHeading() { return HeadingOf(Get("Horse").transform().forward()); }

    // How far the camera is from its height and distance behind the horse turned by `yaw`,
    // and how squarely it faces the horse.
    void ExpectFollowing(float slack, float yaw) {
        const engine::GameObject& camera = Get("MainCamera");
        const engine::Transform& horse = Get("Horse").transform();
        const Vec3 wanted = horse.position() + engine::Quat::AngleAxis(yaw, Vec3::Up()) *
                                                   Vec3{0, follow().height, -follow().distance};
        EXPECT_LT(engine::Distance(camera.transform().position(), wanted), slack);
        const Vec3 look =
            (horse.position() + Vec3::Up() * follow().lookHeight - camera.transform().position())
                .Normalized();
        EXPECT_GT(engine::Dot(camera.transform().forward(), look), 0.999f);
    }

    // A finger on the camera pad, moved sideways by `share` of its half width.
    void TouchPad(float share) {
        const engine::Rect pad = Get("cammove").GetComponent<ui::Widget>()->rect;
        auto& input = e.Get<input::Input>();
        input.QueueTouch({2, pad.Center(), input::TouchPhase::Began});
        RunFrames(1);
        input.QueueTouch({2,
                          {pad.Center().x + share * pad.width / 2, pad.Center().y},
                          input::TouchPhase::Moved});
        RunFrames(1);
    }
    void LiftFinger() {
        e.Get<input::Input>().QueueTouch({2, {}, input::TouchPhase::Ended});
        RunFrames(1);
    }
};

TEST_F(FollowCameraInTheWorld, StartsBehindTheHorseAndKeepsUpAsItTurnsAndGoes) {
    RunFrames(1);
    ExpectFollowing(0.05f, HorseHeading());
    HoldStick(1, 0, 1.5f);  // off to the side: the horse turns in an arc and goes on
    RunFor(0.5f);           // it stops; the view has swung round behind it
    EXPECT_LE(std::abs(HeadingDelta(follow().yaw(), HorseHeading())), 3.0f);
    ExpectFollowing(0.5f, follow().yaw());
}

struct PadCase {
    const char* name;
    float share;    // of the pad's half width the finger slides
    float holding;  // seconds the finger stays there
    float degrees;  // the view turns by
};

void PrintTo(const PadCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraPadTurns : public FollowCameraInTheWorld,
                       public ::testing::WithParamInterface<PadCase> {};

// The drag's length turns the view, however long the finger stays: half the pad a quarter
// turn, the whole of it (or past its edge) half a turn. The standing horse keeps the view.
TEST_P(CameraPadTurns, ByTheDragsLengthAndNoMore) {
    const PadCase& c = GetParam();
    RunFor(0.5f);
    const float before = follow().yaw();
    TouchPad(c.share);
    RunFor(c.holding);
    EXPECT_NEAR(HeadingDelta(before + c.degrees, follow().yaw()), 0, 0.5f);
    LiftFinger();
    RunFor(2);
    EXPECT_NEAR(HeadingDelta(before + c.degrees, follow().yaw()), 0, 0.5f);
    ExpectFollowing(0.05f, follow().yaw());
}

INSTANTIATE_TEST_SUITE_P(Drags, CameraPadTurns,
                         ::testing::Values(PadCase{"a small drag", 0.1f, 1, 18},
                                           PadCase{"a quarter of the pad", 0.25f, 0.2f, 45},
                                           PadCase{"half the pad, held long", 0.5f, 2, 90},
                                           PadCase{"most of the pad to the left", -0.8f, 0.2f,
                                                   -144},
                                           PadCase{"past the edge", 1.6f, 1, 180}));

TEST_F(FollowCameraInTheWorld, ThePadHoldsTheViewWhileUsedAndHandsItBackAfter) {
    RunFor(0.5f);
    const float before = follow().yaw();
    TouchPad(0.5f);  // a quarter turn, and the finger stays on the pad
    input::VirtualJoystick* stick = e.Get<input::Input>().Joystick();
    ASSERT_NE(stick, nullptr);
    stick->Hold(1, 0);
    RunFor(1.5f);
    EXPECT_NEAR(HeadingDelta(before, follow().yaw()), 90, 0.5f) << "the hand holds the view";
    LiftFinger();
    RunFor(2);
    stick->Release();
    EXPECT_LE(std::abs(HeadingDelta(follow().yaw(), HorseHeading())), 3.0f)
        << "the chase has it again";
}

TEST_F(FollowCameraInTheWorld, AJumpDoesNotLiftTheView) {
    RunFor(0.5f);
    const engine::Transform& camera = Get("MainCamera").transform();
    const engine::Transform& horse = Get("Horse").transform();
    const float cameraY = camera.position().y;
    const float horseY = horse.position().y;
    e.Get<input::Input>().QueueButtonDown("Jump");
    RunFrames(2);
    e.Get<input::Input>().QueueButtonUp("Jump");
    float highest = 0;
    float cameraHighest = 0;
    RunUntil(
        [&] {
            highest = std::max(highest, horse.position().y - horseY);
            cameraHighest = std::max(cameraHighest, camera.position().y - cameraY);
            return false;
        },
        1);
    EXPECT_GT(highest, 1.0f);
    EXPECT_LT(cameraHighest, 0.01f);
}

}  // namespace
}  // namespace kit
