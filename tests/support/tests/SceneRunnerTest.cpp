// The scene runner counts its frames: a wait is round(seconds / frame) frames whatever the frame
// length, a wait for a condition checks after each frame, and the look-ups and log counts read
// the scene as the fixtures rely on.
#include "support/SceneRunner.h"

#include <gtest/gtest.h>

#include "support/NamedCase.h"

namespace {

struct WaitCase {
    const char* name;
    float frame;
    float seconds;
    int frames;
};

class SceneRunnerWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SceneRunnerWait, RunsExactlyTheRoundedNumberOfFrames) {
    const WaitCase& c = GetParam();
    SceneRunner run(c.frame);
    run.RunFor(c.seconds);
    EXPECT_EQ(run.e.time().frameCount(), static_cast<std::uint64_t>(c.frames));
}

INSTANTIATE_TEST_SUITE_P(Waits, SceneRunnerWait,
                         ::testing::Values(WaitCase{"OneSecond", 1.0f / 60, 1, 60},
                                           WaitCase{"NineTenths", 1.0f / 60, 0.9f, 54},
                                           WaitCase{"TwentySeconds", 1.0f / 60, 20, 1200},
                                           WaitCase{"OneFrame", 1.0f / 60, 1.0f / 60, 1},
                                           WaitCase{"LessThanHalfAFrame", 1.0f / 60, 0.008f, 0},
                                           WaitCase{"TenthsOfASecond", 0.1f, 2.5f, 25},
                                           WaitCase{"HundredthsOfASecond", 0.01f, 0.45f, 45},
                                           WaitCase{"FixedSteps", 0.02f, 1.4f, 70}),
                         CaseName<WaitCase>);

TEST(SceneRunner, RunUntilStopsAfterTheFrameThatMadeItHold) {
    SceneRunner run;
    const auto frames = [&] { return run.e.time().frameCount(); };
    EXPECT_TRUE(run.RunUntil([&] { return frames() >= 3; }, 1));
    EXPECT_EQ(frames(), 3u);
    EXPECT_TRUE(run.RunUntil([] { return true; }, 1)) << "a condition already true";
    EXPECT_EQ(frames(), 4u) << "still runs one frame";
    EXPECT_FALSE(run.RunUntil([] { return false; }, 0.5f));
    EXPECT_EQ(frames(), 34u);
}

TEST(SceneRunner, LooksUpByPathActiveOnlyOrAlsoHidden) {
    SceneRunner run;
    engine::GameObject& canvas = run.e.CreateObject("Canvas");
    engine::GameObject& play = run.e.CreateObject("Play", &canvas.transform());
    engine::GameObject& popup = run.e.CreateObject("Popup", &canvas.transform());
    popup.SetActive(false);
    EXPECT_TRUE(run.Active("Canvas/Play"));
    EXPECT_EQ(&run.Get("Play"), &play);
    EXPECT_FALSE(run.Active("Canvas/Popup"));
    EXPECT_EQ(run.Find("Popup"), nullptr);
    EXPECT_EQ(run.FindAny("Canvas/Popup"), &popup);
    EXPECT_EQ(&run.GetAny("Popup"), &popup);
    EXPECT_EQ(run.FindAny("Play/Popup"), nullptr);
}

TEST(SceneRunner, CountsLinesHoldingATextExactLinesAndErrors) {
    SceneRunner run;
    run.e.log().Info("Banner ad loaded.");
    run.e.log().Info("Native Banner ad loaded.");
    run.e.log().Error("Banner ad failed to load");
    EXPECT_EQ(run.LogCount("Banner ad"), 3);
    EXPECT_EQ(run.LogLineCount("Banner ad loaded."), 1);
    EXPECT_EQ(run.ErrorLogCount(), 1);
    EXPECT_EQ(run.ErrorLogCount("loaded."), 0);
}

}  // namespace
