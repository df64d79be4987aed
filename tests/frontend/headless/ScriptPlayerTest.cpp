// The player on the Tiny test scene: widgets, waits, the save and restarts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "ui/Toggle.h"

namespace frontend::headless::testing {
namespace {

// The first scene is the Tiny scene as well, so a "restart" in these scripts comes back to it.
class TinyTest : public PlayerFixture {
protected:
    void SetUp() override { Start(kTiny); }
};

// Wraps the text so that a failing case is printed as the script itself.
struct Script {
    std::string text;
    friend void PrintTo(const Script& s, std::ostream* os) { *os << s.text; }
};

// Scripts that must pass on a fresh Tiny scene.
class TinyPasses : public TinyTest, public ::testing::WithParamInterface<Script> {};

// Every row gets a fixture of its own with a new engine and save, so prefs and clicks of one row
// do not reach the next.
TEST_P(TinyPasses, Holds) {
    ExpectPasses(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TinyPasses,
    ::testing::Values(
        // click by object name and by label
        Script{"expect text Status waiting\nclick OkButton\nexpect text Status accepted"},
        Script{"click Accept\nexpect text Status accepted"},
        // an immediate-mode button, once a drawing pass has drawn it
        Script{"wait 0.1\nclick Retry\nexpect log \"retry pressed\""},
        Script{"type NameField \"Bella Rose\"\nexpect text Status \"hello Bella Rose\"\n"
               "expect text NameField \"Bella Rose\""},
        Script{"expect text NameField \"\""},
        Script{"expect interactable OkButton\nexpect not-interactable LockedButton\n"
               "expect interactable Sound\nexpect fill Bar 0.25\nexpect sprite Bar lock"},
        Script{"expect material Saddle Leather\nexpect texture Saddle saddle_red"},
        // no window, no picture: the step says so and the script goes on
        Script{"screenshot shot.png\n"
               "expect log \"script: no window, so no screenshot shot.png is taken\""},
        Script{
            "expect active OkButton\nexpect active Canvas/OkButton\nexpect inactive HiddenPanel\n"
            "expect inactive SecretText"},
        Script{"expect scene Tiny\nwait-until scene Tiny 0"},
        Script{"wait-until active Late 2\nexpect log revealed"}, Script{"wait-until log revealed"},
        Script{"set-pref A int 7\nexpect pref A 7\nexpect pref A +7"},
        Script{"set-pref A float 0.25\nexpect pref A 0.25\nexpect pref A 2.5e-1"},
        Script{"set-pref A string \"two words\"\nexpect pref A \"two words\""},
        Script{"set-pref A int 1\ndelete-pref A\nexpect no-pref A\ndelete-pref Never"},
        // widgets named by the path of their object, as every other step allows
        Script{"click Canvas/OkButton\nexpect text Canvas/Status accepted"},
        Script{"type Canvas/NameField Bob\nexpect text Status \"hello Bob\""},
        Script{"tap Canvas/OkButton\nexpect text Status accepted"}, Script{"expect timescale 1"},
        // a leading slash: the path starts at a root
        Script{"click /Canvas/OkButton\nexpect text /Canvas/Status accepted"},
        Script{"expect inactive /Canvas/HiddenPanel/SecretText\nexpect active /Canvas"},
        Script{"key e\nexpect log \"key e\""},
        Script{"tap OkButton\nexpect text Status accepted\nexpect log \"tap at 100,120\""}));

// The line counts from 1 within the script, and seen needs to be just a part of the reported text.
struct Failure {
    std::string text;
    int line;
    std::string seen;
    friend void PrintTo(const Failure& f, std::ostream* os) { *os << f.text; }
};

class TinyFails : public TinyTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(TinyFails, ReportsTheLineAndWhatWasSeen) {
    const Failure& f = GetParam();
    ExpectFails(f.text, f.line, f.seen);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TinyFails,
    ::testing::Values(
        Failure{"click LockedButton", 1, R"("LockedButton" is not interactable)"},
        Failure{"click Locked", 1, R"("Locked" is not interactable)"},
        Failure{"click HiddenButton", 1, R"("HiddenButton" is hidden)"},
        Failure{"click Nothing", 1, R"(no button or toggle is named or labelled "Nothing")"},
        Failure{"click Canvas/HiddenPanel/HiddenButton", 1,
                R"("Canvas/HiddenPanel/HiddenButton" is hidden)"},
        Failure{"click Elsewhere/OkButton", 1,
                R"(no button or toggle is named or labelled "Elsewhere/OkButton")"},
        Failure{"click /OkButton", 1, R"(no button or toggle is named or labelled "/OkButton")"},
        Failure{"expect active /Status", 1, R"(there is no object "/Status")"},
        Failure{"expect active Canvas//Status", 1, R"(there is no object "Canvas//Status")"},
        // Nothing was drawn before the first frame.
        Failure{"click Retry", 1, R"(no button or toggle is named or labelled "Retry")"},
        Failure{"type Missing x", 1, R"(there is no input field "Missing")"},
        Failure{"type Status x", 1, R"(there is no input field "Status")"},
        Failure{"expect text Status done", 1, R"("Status" shows "waiting")"},
        Failure{"expect text SecretText Secret", 1,
                R"("SecretText" is hidden (it holds "Secret"))"},
        Failure{"expect text Nowhere x", 1, R"(there is no object "Nowhere")"},
        Failure{"expect text Listener x", 1, R"("Listener" holds no text)"},
        Failure{"expect active SecretText", 1,
                R"("SecretText" is active itself but its ancestor "HiddenPanel" is inactive)"},
        Failure{"expect active Late", 1, R"("Late" is inactive)"},
        Failure{"expect inactive OkButton", 1, R"("OkButton" is active)"},
        // A misspelt name must not pass as hidden.
        Failure{"expect inactive Nowhere", 1, R"(there is no object "Nowhere")"},
        Failure{"expect scene Modes", 1, R"(the scene is "Tiny")"},
        Failure{"expect interactable LockedButton", 1, R"("LockedButton" is not interactable)"},
        Failure{"expect not-interactable OkButton", 1, R"("OkButton" is interactable)"},
        Failure{"expect interactable Status", 1, R"("Status" has no button or toggle)"},
        Failure{"expect fill Bar 0.26", 1, R"("Bar" is filled to 0.25)"},
        Failure{"expect fill Nowhere 1", 1, R"(there is no object "Nowhere")"},
        Failure{"expect sprite Bar unlock", 1, R"("Bar" shows the sprite "lock")"},
        Failure{"expect sprite Status lock", 1, R"("Status" has no image)"},
        Failure{"expect material Saddle saddle_red", 1,
                R"("Saddle" is drawn with the material "Leather")"},
        Failure{"expect texture Saddle Leather", 1,
                R"("Saddle" is drawn with the texture "saddle_red")"},
        Failure{"expect texture Status x", 1, R"("Status" has no renderer)"},
        Failure{"expect material Bare x", 1, R"("Bare" has no material)"},
        Failure{"expect log revealed", 1, "nothing was logged"},
        Failure{"wait-until active Late 0.5", 1, R"(still not so after 0.5 s: "Late" is inactive)"},
        Failure{"wait-until log never 0.2", 1, "still not so after 0.2 s: nothing was logged"},
        Failure{"wait 1.1\nwait-until log never 0.1", 2, R"(the last is "revealed")"},
        Failure{"expect pref A 1", 1, R"(there is no pref "A")"},
        Failure{"set-pref A int 7\nexpect pref A 8", 2, R"("A" is the int 7)"},
        // Compared under the stored type: 7.0 is no int.
        Failure{"set-pref A int 7\nexpect pref A 7.0", 2, R"("A" is the int 7)"},
        Failure{"set-pref A float 0.5\nexpect pref A 0.6", 2, R"("A" is the float 0.5)"},
        Failure{"set-pref A string 7\nexpect pref A 7.0", 2, R"("A" is the string "7")"},
        Failure{"set-pref A int 7\nexpect no-pref A", 2, R"("A" is the int 7)"},
        Failure{"expect timescale 0.5", 1, "the time scale is 1"},
        Failure{"tap HiddenButton", 1, R"("HiddenButton" is hidden)"},
        Failure{"tap Nowhere", 1, R"(there is no object "Nowhere")"},
        Failure{"walk-to Status", 1, R"(there is no active horse (tag "Animal" or "Player"))"},
        Failure{"joystick 1 0 1", 1, "there is no active joystick"}));

TEST_F(TinyTest, ClickingAToggleFlipsIt) {
    ExpectPasses("click Sound");
    // The state is read from the component itself, since no step in the script looks at whether a
    // toggle is on.
    const auto* toggle = engine_.Find("Sound")->GetComponent<ui::Toggle>();
    EXPECT_TRUE(toggle->isOn());
}

// The last pass drew "Retry", but the pass the click runs in does not: nothing was pressed.
TEST_F(TinyTest, ClickOnAnImmediateButtonNoLongerDrawnFails) {
    // This first script makes a frame draw the button; the second one plays on the same engine and
    // still finds it from that pass.
    ExpectPasses("wait 0.1");
    engine_.Find("Listener")->SetActive(false);
    ExpectFails("click Retry", 1, R"(the immediate-mode button "Retry" was not drawn)");
    // The failure message alone would not rule out a press, so the log is checked for its effect
    // too.
    EXPECT_FALSE(engine_.log().Contains("retry pressed"));
}

// The button was drawn in the Tiny scene, and a record of that pass must not let a click through
// in the next scene.
TEST_F(TinyTest, ClickOnAnImmediateButtonOfTheSceneJustLeftFails) {
    ExpectPasses("wait 0.1");
    engine_.LoadScene(kField);
    engine_.Frame(1.0f / 60);
    ExpectFails("expect scene Field\nclick Retry", 2,
                R"(the immediate-mode button "Retry" was not drawn)");
}

// A front end that runs its own frames (the window): every frame of the script is its frame,
// and the screenshot step asks it for the picture.
TEST_F(TinyTest, AFrontEndRunsTheFramesAndTakesThePictures) {
    int frames = 0;
    runFrame_ = [&](float seconds) {
        ++frames;
        engine_.Frame(seconds);
    };
    std::vector<std::string> pictures;
    screenshot_ = [&](const std::string& path) {
        pictures.push_back(path);
        return std::string();
    };
    ExpectPasses("wait 0.5\nclick OkButton\nscreenshot \"after ok.png\"");
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(engine_.time().frameCount(), 31u);
    EXPECT_EQ(pictures, std::vector<std::string>{"after ok.png"});
    EXPECT_FALSE(engine_.log().Contains("no window"));
}

TEST_F(TinyTest, AScreenshotThatCannotBeWrittenFailsItsStep) {
    screenshot_ = [](const std::string& path) { return "cannot write the screenshot to " + path; };
    ExpectFails("wait 0.1\nscreenshot /no/such/folder/x.png", 2,
                "cannot write the screenshot to /no/such/folder/x.png");
}

TEST_F(TinyTest, StopsAtTheFirstFailingStep) {
    ExpectFails("expect scene Tiny\nexpect scene Modes\nset-pref After int 1", 2, "the scene");
    EXPECT_FALSE(engine_.prefs().HasKey("After"));
}

// With a time scale of 0 the scaled time stands still, and a wait measured in it would not end.
// Half a second at 60 frames a second is 30 frames.
TEST_F(TinyTest, WaitRunsFramesOfUnscaledTime) {
    engine_.time().SetTimeScale(0);
    ExpectPasses("expect timescale 0\nwait 0.5");
    EXPECT_EQ(engine_.time().frameCount(), 30u);
    // A tolerance is needed because 1/60 has no exact binary form and the sum of 30 frames may be
    // slightly off; the scaled time below adds zeros and is compared exactly.
    EXPECT_NEAR(engine_.time().unscaledTime(), 0.5, 1e-4);
    EXPECT_EQ(engine_.time().time(), 0.0);
}

// A recorded frame keeps its own length, not the run's frame rate, even in a window.
TEST_F(TinyTest, FrameRunsOneFrameOfItsOwnLength) {
    std::vector<float> frames;
    runFrame_ = [&](float seconds) {
        frames.push_back(seconds);
        engine_.Frame(seconds);
    };
    ExpectPasses("wait 0.5");
    const double before = engine_.time().unscaledTime();
    ExpectPasses("frame 0.05");
    EXPECT_EQ(engine_.time().frameCount(), 31u);
    EXPECT_EQ(engine_.time().unscaledDeltaTime(), 0.05f);
    EXPECT_NEAR(engine_.time().unscaledTime() - before, 0.05, 1e-6);
    ASSERT_EQ(frames.size(), 31u);
    EXPECT_EQ(frames.back(), 0.05f);
}

TEST_F(TinyTest, WaitUntilStopsAsSoonAsTheConditionHolds) {
    ExpectPasses("wait-until active Late 5");
    // The sequence waits 1 s of scaled time, resuming on the frame that reaches it.
    EXPECT_GE(engine_.time().frameCount(), 60u);
    // One second is 60 frames, and rounding in the summed frame times can push the moment to frame
    // 61. The upper bound shows that the wait did not run on towards its 5 s timeout, which would
    // be 300 frames.
    EXPECT_LE(engine_.time().frameCount(), 61u);
}

// The timeout is counted in frames of game time and not by a real clock, so it gives up after
// exactly 0.5 * 60 = 30 frames however fast the machine is.
TEST_F(TinyTest, WaitUntilGivesUpAfterItsTimeoutInFrameTime) {
    ExpectFails("wait-until log never 0.5", 1, "still not so after 0.5 s");
    EXPECT_EQ(engine_.time().frameCount(), 30u);
}

// The steps add up instead of replacing each other: 86400 + 60 = 86460 seconds.
TEST_F(TinyTest, AdvanceClockMovesTheLocalTime) {
    ExpectPasses("advance-clock 86400\nadvance-clock 60");
    EXPECT_EQ(engine_.clock().Offset(), std::chrono::seconds(86460));
}

// A recording sets the clock it was made at, which may lie before the run's start.
TEST_F(TinyTest, SetClockPutsTheLocalTimeThereAndFramesMoveIt) {
    ExpectPasses("advance-clock 60\nset-clock \"2024-12-31 23:59:59\"\nwait 1");
    EXPECT_EQ(engine::Clock::Format(engine_.clock().Now()), "2025-01-01 00:00:00");
}

// The seed a recording starts with: the restart after it draws the numbers a run started with
// that seed draws.
TEST_F(TinyTest, SeedMakesTheNextRestartDrawFromIt) {
    engine_.random().Seed(77);
    const int first = engine_.random().Range(0, 1000000);
    const int second = engine_.random().Range(0, 1000000);
    engine_.random().Seed(5);
    ExpectPasses("seed 77\nrestart");
    EXPECT_EQ(engine_.random().Range(0, 1000000), first);
    EXPECT_EQ(engine_.random().Range(0, 1000000), second);
}

TEST_F(TinyTest, RestartResetsStaticsAndKeepsTheSave) {
    // The counter is pressed once by object name and once by label, so a count of 2 shows that
    // both clicks reached it.
    ExpectPasses("click CountButton\nclick \"Count up\"\nset-pref Kept string yes");
    EXPECT_EQ(countPresses.get(), 2);
    // Written behind the game's back: a restart reads the save back from its file.
    {
        // A second store on the same file stands in for a change from outside. The braces end its
        // life before the restart opens the save again.
        engine::Log log;
        engine::PrefStore other(log);
        other.Open(save_.path());
        other.SetInt("Outside", 5);
    }
    // The two prefs come from the file, one written by the script and one from outside, while the
    // Count and Status texts are back at their starting values because the scene was built anew.
    ExpectPasses(
        "restart\nexpect scene Tiny\nexpect text Count 0\nexpect pref Kept yes\n"
        "expect pref Outside 5\nexpect text Status waiting");
    // The counter is a static, so it would still hold 2 if the restart had merely reloaded the
    // scene.
    EXPECT_EQ(countPresses.get(), 0);
}

}  // namespace
}  // namespace frontend::headless::testing
