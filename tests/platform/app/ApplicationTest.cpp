// Application services: links, quitting, screen, quality, device settings, pause and resume.
#include "app/Application.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

// Shared by the suites below through aliases, which give each topic its own suite name in the test
// output.
class ApplicationFixture : public ::testing::Test {
protected:
    engine::Engine e;
    app::Application& application = e.AddSubsystem<app::Application>(e);
    ApplicationFixture() {
        // RestartApplication is called with this scene name, so the scene has to be registered; it
        // is left empty because the tests look at the services alone.
        e.RegisterScene("Boot", [](engine::Engine&) {});
    }
};

using Links = ApplicationFixture;

TEST_F(Links, OpenedUrlsAreRecordedInOrderAndLogged) {
    application.OpenURL("market://details?id=com.example.meadow");
    application.OpenURL("mailto:care@example.com?subject=Hi&body=Hello");
    EXPECT_EQ(application.openedUrls(),
              (std::vector<std::string>{"market://details?id=com.example.meadow",
                                        "mailto:care@example.com?subject=Hi&body=Hello"}));
    EXPECT_TRUE(e.log().Contains("mailto:care@example.com?subject=Hi&body=Hello"));
}

TEST_F(Links, QuitRaisesTheFlagAndRestartClearsIt) {
    EXPECT_FALSE(application.quitRequested());
    // Quit only raises a flag that can be read back; the engine object goes on working, as the
    // calls after it show.
    application.Quit();
    EXPECT_TRUE(application.quitRequested());
    application.OpenURL("market://details?id=x");
    e.RestartApplication("Boot");
    EXPECT_FALSE(application.quitRequested());
    EXPECT_EQ(application.openedUrls().size(), 1u) << "what was opened stays on record";
}

using Screen = ApplicationFixture;

TEST_F(Screen, ResolutionAndFullScreenAndBadSizesKeepTheOldOne) {
    EXPECT_EQ(application.screen(), (app::Resolution{1280, 720}));
    EXPECT_FALSE(application.fullScreen());
    const app::Resolution display = application.currentResolution();
    // Uses the display's own size, so the later comparison with display also proves that the
    // refused call changed nothing.
    application.SetResolution(display.width, display.height, true);
    EXPECT_TRUE(application.fullScreen());
    EXPECT_EQ(application.screenWidth(), display.width);
    // A zero side refuses the call as a whole: the false for full screen is not taken either, and
    // the log names the size asked for.
    application.SetResolution(0, 720, false);
    EXPECT_TRUE(application.fullScreen());
    EXPECT_EQ(application.screen(), display);
    EXPECT_TRUE(e.log().Contains("0 x 720"));
}

TEST_F(Screen, OrientationIsSettableAndGoesBackOnRestart) {
    application.SetOrientation(app::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(application.orientation(), app::ScreenOrientation::LandscapeLeft);
    // Unlike the orientation, which restart puts back to AutoRotation, the size set here is kept.
    application.SetScreenSize(800, 600);
    e.RestartApplication("Boot");
    EXPECT_EQ(application.orientation(), app::ScreenOrientation::AutoRotation);
    EXPECT_EQ(application.screen(), (app::Resolution{800, 600})) << "the window is still there";
}

// Asked is the level passed in, level the one expected after clamping, and logged tells whether a
// log line is due.
struct QualityCase {
    int asked;
    int level;
    const char* name;
    bool logged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// QualityCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const QualityCase& c, std::ostream* os) {
    *os << "level " << c.asked;
}

class Quality : public ApplicationFixture, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(Quality, LevelsInRangeAreKeptOthersClampedWithALogLine) {
    application.SetQualityLevel(GetParam().asked);
    EXPECT_EQ(application.qualityLevel(), GetParam().level);
    EXPECT_EQ(application.qualityName(), GetParam().name);
    // Compares both ways: a level in range must leave no such line, and a clamped one must leave
    // it.
    EXPECT_EQ(e.log().Contains("quality level"), GetParam().logged);
}

// Valid levels run from 0 to 5, so 6 becomes 5 and -1 becomes 0, each with a log line.
INSTANTIATE_TEST_SUITE_P(Cases, Quality,
                         ::testing::Values(QualityCase{0, 0, "Very Low", false},
                                           QualityCase{2, 2, "Medium", false},
                                           QualityCase{5, 5, "Ultra", false},
                                           QualityCase{6, 5, "Ultra", true},
                                           QualityCase{-1, 0, "Very Low", true}));

using Device = ApplicationFixture;

TEST_F(Device, ReachabilityAndOperatingSystemAreSettings) {
    application.SetInternetReachability(app::Reachability::NotReachable);
    EXPECT_EQ(application.internetReachability(), app::Reachability::NotReachable);
    application.SetInternetReachability(app::Reachability::ViaCarrierDataNetwork);
    EXPECT_EQ(application.internetReachability(), app::Reachability::ViaCarrierDataNetwork);
    // Reachability and operating system describe the device, so a restart keeps them.
    application.SetOperatingSystem("Android OS 8.1 / API-27 (OPM1)");
    e.RestartApplication("Boot");
    EXPECT_EQ(application.internetReachability(), app::Reachability::ViaCarrierDataNetwork);
    EXPECT_EQ(application.operatingSystem(), "Android OS 8.1 / API-27 (OPM1)");
}

TEST_F(Device, FrameRateAndQualityGoBackOnRestart) {
    application.SetTargetFrameRate(60);
    application.SetQualityLevel(1);
    e.RestartApplication("Boot");
    EXPECT_EQ(application.targetFrameRate(), -1);
    EXPECT_EQ(application.qualityLevel(), 3);
}

// Writes every pause notification it hears.
class PauseListener : public engine::Component {
public:
    // Not owned, and the callback uses it without a check, so it must point to a live vector
    // before a pause is sent.
    std::vector<bool>* heard = nullptr;
    void OnApplicationPause(bool paused) override { heard->push_back(paused); }
};

using Pause = ApplicationFixture;

TEST_F(Pause, ReachesActiveBehavioursOnlyAndOnlyOnChange) {
    std::vector<bool> active, inactive;
    e.CreateObject("Ads").AddComponent<PauseListener>().heard = &active;
    auto& hidden = e.CreateObject("Hidden");
    hidden.AddComponent<PauseListener>().heard = &inactive;
    // Made inactive before the first pause, so its list has to stay empty.
    hidden.SetActive(false);

    application.SetPaused(true);
    // Repeating the current value sends nothing, which is why the active listener records two
    // entries for three calls.
    application.SetPaused(true);
    EXPECT_TRUE(application.paused());
    application.SetPaused(false);
    EXPECT_EQ(active, (std::vector<bool>{true, false}));
    EXPECT_TRUE(inactive.empty());
}

}  // namespace
