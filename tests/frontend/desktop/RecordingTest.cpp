// A recording of what the player does in the window, without the window: SDL events as the
// window delivers them go to the recorded moves, the recording writes the steps and plays them
// on the game at once, and a headless replay of the file reaches the same save.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "SdlEvents.h"
#include "app/Application.h"
#include "content/Bootstrap.h"
#include "frontend/desktop/LayoutFit.h"
#include "frontend/desktop/RecordedMoves.h"
#include "frontend/desktop/Recording.h"
#include "frontend/desktop/SavedKeys.h"
#include "frontend/headless/HeadlessRun.h"
#include "graphics/Camera.h"
#include "input/Input.h"
#include "input/TouchButton.h"
#include "input/VirtualJoystick.h"
#include "physics/BoxCollider.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace frontend::desktop::testing {
namespace {

constexpr const char* kDesk = "Desk";

// The services a recording's start speaks to, and the world's.
void AddServices(engine::Engine& e) {
    content::AddPlatformSubsystems(e);
}

// Where the mouse went down, as the game reads it.
class TapLogger final : public engine::Component {
public:
    void Update() override {
        const input::Input& in = engine().Get<input::Input>();
        if (in.GetMouseButtonDown(0))
            log().Info(
                fmt::format("tap at {:.0f},{:.0f}", in.mousePosition().x, in.mousePosition().y));
    }
};

// An immediate-mode button, drawn by OnGUI every pass.
class RetryDrawer final : public engine::Component {
public:
    void OnGUI() override {
        if (engine().Get<ui::Ui>().gui().Button({900, 600, 120, 40}, "Retry"))
            prefs().SetInt("retries", prefs().GetInt("retries") + 1);
    }
};

// A button that counts its presses into the save, a toggle, a name field, two buttons called
// alike in two panels, and the HUD joystick.
void BuildDesk(engine::Engine& e) {
    engine::GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    auto& ok = e.CreateObject("Ok", &canvas.transform()).AddComponent<ui::Button>();
    ok.rect = {100, 100, 200, 60};
    ok.onClick.AddListener(ui::kNoOwner, [&e] {
        e.prefs().SetInt("presses", e.prefs().GetInt("presses") + 1);
        e.log().Info("ok pressed");
    });
    auto& sound = e.CreateObject("Sound", &canvas.transform()).AddComponent<ui::Toggle>();
    sound.rect = {100, 200, 200, 60};
    auto& name = e.CreateObject("NameField", &canvas.transform()).AddComponent<ui::InputField>();
    name.rect = {100, 300, 300, 60};
    name.onEndEdit.AddListener(
        ui::kNoOwner, [&e](const std::string& text) { e.prefs().SetString("name", text); });
    for (const char* panelName : {"Left", "Right"}) {
        engine::GameObject& panel = e.CreateObject(panelName, &canvas.transform());
        auto& same = e.CreateObject("Same", &panel.transform()).AddComponent<ui::Button>();
        same.rect = {panelName[0] == 'L' ? 500.0f : 800.0f, 100, 200, 60};
        same.onClick.AddListener(ui::kNoOwner,
                                 [&e, panelName] { e.prefs().SetString("same", panelName); });
    }
    auto& stick =
        e.CreateObject("Joystick", &canvas.transform()).AddComponent<input::VirtualJoystick>();
    stick.rect = {60, 460, 200, 200};
    e.CreateObject("Listener").AddComponent<RetryDrawer>();
    e.CreateObject("Listener").AddComponent<TapLogger>();
    // A wolf in front of the camera, and one of the same name behind it, which came first.
    e.CreateObject("Camera").AddComponent<graphics::Camera>();
    e.CreateObject("Wolf").transform().SetPosition({0, 0, -10});
    engine::GameObject& pack = e.CreateObject("Pack");
    engine::GameObject& wolf = e.CreateObject("Wolf", &pack.transform());
    wolf.transform().SetPosition({0, 0, 10});
    wolf.AddComponent<physics::BoxCollider>().SetSize({2, 2, 2});
    e.CreateObject("run_btn", &canvas.transform()).AddComponent<input::TouchButton>("Run").rect = {
        1100, 400, 100, 100};
}

class RecordingTest : public SceneTest {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("meadow-recording-unit-" + std::to_string(getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path file = folder / "run.script";
    Recording recording{e, [this](float seconds) { e.Frame(seconds); }, kDesk};
    RecordedMoves moves{e, recording};
    LayoutFit fit = LayoutFit::For({1280, 720});

    RecordingTest() {
        std::filesystem::create_directories(folder);
        AddServices(e);
        e.RegisterScene(kDesk, BuildDesk);
        EXPECT_TRUE(e.prefs().Open((folder / "window.sqlite3").string()));
        e.prefs().SetInt("NameAdded", 1);
        e.StartIn(kDesk);
        RecordingStart start;
        start.seed = 7;
        start.clock = engine::Clock::Parse("2026-03-04 05:06:07");
        start.device.consent = sdk::ConsentMode::Required;
        start.device.ads.Set(sdk::AdKind::Rewarded, sdk::Fill::Never);
        EXPECT_EQ(recording.Start(file.string(), start), "");
    }
    ~RecordingTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // One window frame as the front end runs it while recording.
    void Frame(std::initializer_list<SDL_Event> events, float seconds = 0.02f) {
        const std::int64_t before = recording.framesRun();
        for (const SDL_Event& event : events)
            moves.Handle(event, fit);
        moves.AfterEvents();
        if (recording.framesRun() == before)
            recording.Frame(seconds);
    }
    static SDL_Event Press(engine::Vec2 at) { return MouseEvent(at, true); }
    static SDL_Event Lift(engine::Vec2 at) { return MouseEvent(at, false); }

    std::string Written() {
        recording.Stop();
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The steps after the start, without the frames between them.
    std::string Moves() {
        const std::string text = Written();
        const std::size_t start = text.find("restart\nexpect scene Desk\n");
        EXPECT_NE(start, std::string::npos) << text;
        std::istringstream in(text.substr(start + 26));
        std::string steps, line;
        while (std::getline(in, line)) {
            if (line.rfind("frame ", 0) != 0 && line.rfind("expect", 0) != 0 &&
                line.rfind("#", 0) != 0)
                steps += line + "\n";
        }
        return steps;
    }
    float StickX() { return e.Get<input::Input>().GetAxis("Horizontal"); }
    float StickY() { return e.Get<input::Input>().GetAxis("Vertical"); }
};

TEST_F(RecordingTest, StartsWithTheRunsSettingsAndTheSaveThenRestarts) {
    const std::string text = Written();
    EXPECT_NE(text.find("set-ads banner=fill,native=fill,interstitial=fill,rewarded=never,"
                        "appopen=fill,video=fill\nset-consent required\nset-online yes\n"
                        "seed 7\nset-clock \"2026-03-04 05:06:07\"\nset-pref NameAdded int 1\n"
                        "restart\nexpect scene Desk\n"),
              std::string::npos)
        << text;
    // The window's clock now stands where the recording says, to move with the frames.
    EXPECT_TRUE(e.clock().fixed());
    EXPECT_EQ(engine::Clock::Format(e.clock().Now()), "2026-03-04 05:06:07");
    EXPECT_EQ(LogCount("record: recording to " + file.string()), 1);
    EXPECT_EQ(LogCount("record: recording saved to " + file.string()), 1);
}

TEST_F(RecordingTest, FramesKeepTheWindowsLengthsToTheFloat) {
    Frame({}, 0.0167123f);
    Frame({}, 1.0f);  // a stall: the engine steps at most a third of a second
    const std::string text = Written();
    EXPECT_NE(text.find("\nframe 0.0167123005\nframe 0.333333343\n"), std::string::npos) << text;
    EXPECT_FLOAT_EQ(e.time().unscaledDeltaTime(), 1.0f / 3);
}

// Each move is the step a script writes for it, played on the game as it is written.
TEST_F(RecordingTest, PressesAreClicksByTheNameThatFindsThatWidget) {
    Frame({Press({150, 130})});
    Frame({Lift({150, 130}), Press({150, 230})});
    Frame({Lift({150, 230}), Press({850, 130})});
    Frame({Lift({850, 130})});
    EXPECT_EQ(Moves(), "click Ok\nclick Sound\nclick Right/Same\n");
    EXPECT_EQ(e.prefs().GetInt("presses"), 1);
    EXPECT_TRUE(e.Find("Sound")->GetComponent<ui::Toggle>()->isOn());
    EXPECT_EQ(e.prefs().GetString("same"), "Right");
}

TEST_F(RecordingTest, APressOnAnImmediateButtonIsAClickByItsLabel) {
    Frame({});  // the first drawing pass
    Frame({Press({950, 620})});
    Frame({Lift({950, 620})});
    EXPECT_EQ(Moves(), "click Retry\n");
    EXPECT_EQ(e.prefs().GetInt("retries"), 1);
}

TEST_F(RecordingTest, DirectionKeysHoldTheStickWhereTheyPushIt) {
    Frame({KeyEvent(SDLK_w, true)});
    EXPECT_FLOAT_EQ(StickY(), 1);
    Frame({});  // held: no new step
    Frame({KeyEvent(SDLK_d, true)});
    EXPECT_FLOAT_EQ(StickX(), 1);
    Frame({KeyEvent(SDLK_w, false), KeyEvent(SDLK_d, false)});
    EXPECT_FLOAT_EQ(StickX(), 0);
    EXPECT_FLOAT_EQ(StickY(), 0);
    EXPECT_EQ(Moves(), "hold-joystick 0 1\nhold-joystick 1 1\nrelease-joystick\n");
}

TEST_F(RecordingTest, TheMouseOnTheStickHoldsItToTwoDecimals) {
    // The stick's centre is (160, 560); its half size 100.
    Frame({Press({160 + 33.3f, 560 - 50})});
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 160 - 100;
    motion.motion.y = 560;
    Frame({motion});
    Frame({Lift({60, 560})});
    EXPECT_EQ(Moves(), "hold-joystick 0.33 0.5\nhold-joystick -1 0\nrelease-joystick\n");
}

TEST_F(RecordingTest, ANameTypedIsTypedWhenReturnConfirmsIt) {
    Frame({Press({150, 330}), Lift({150, 330})});
    Frame({TextEvent("Zo"), TextEvent("x"), KeyEvent(SDLK_BACKSPACE, true),
           KeyEvent(SDLK_BACKSPACE, false), TextEvent("ë Ray")});
    EXPECT_EQ(moves.typing(), "Zoë Ray");
    // Letters spell the name rather than walk the horse.
    Frame({KeyEvent(SDLK_w, true), KeyEvent(SDLK_w, false), KeyEvent(SDLK_RETURN, true)});
    EXPECT_EQ(Moves(), "type NameField \"Zoë Ray\"\n");
    EXPECT_EQ(e.prefs().GetString("name"), "Zoë Ray");
}

// The mouse on a held button holds it as long as it stays down, sliding with the mouse.
TEST_F(RecordingTest, TheMouseOnAHeldControlPressesItUntilItLetsGo) {
    const auto* run = e.Find("run_btn")->GetComponent<input::TouchButton>();
    Frame({Press({1120, 420})});
    Frame({});
    EXPECT_TRUE(run->held());
    EXPECT_TRUE(e.Get<input::Input>().GetButton("Run"));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 1120 + 25;
    motion.motion.y = 420;
    Frame({motion});
    Frame({Lift({1145, 420})});
    EXPECT_FALSE(run->held());
    EXPECT_EQ(Moves(), "press run_btn\npress run_btn 0.5 0\nlift\n");
}

// A press on the world taps the object under it, by the name whose tap lands on it.
TEST_F(RecordingTest, APressOnAnObjectOfTheWorldTapsIt) {
    Frame({Press({650, 350})});
    Frame({Lift({650, 350})});
    EXPECT_EQ(Moves(), "tap Pack/Wolf\n");
    EXPECT_EQ(LogCount("tap at 640,360"), 1) << "on the wolf's centre, as the replay taps";
}

TEST_F(RecordingTest, KeysAreKeySteps) {
    Frame({KeyEvent(SDLK_ESCAPE, true), KeyEvent(SDLK_ESCAPE, false)});
    Frame({KeyEvent(SDLK_SPACE, true)});
    EXPECT_EQ(Moves(), "key Escape\nkey space\n");
}

// Nothing the game hears goes unrecorded: what no step says is kept from it.
TEST_F(RecordingTest, WhatNoStepSaysIsKeptFromTheGameAndLoggedOnce) {
    Frame({KeyEvent(SDLK_LSHIFT, true), KeyEvent(SDLK_LSHIFT, false), KeyEvent(SDLK_LSHIFT, true),
           FingerEvent(SDL_FINGERDOWN, 3, {0.1f, 0.1f}), Press({1200, 700})});
    EXPECT_EQ(Moves(), "");
    EXPECT_EQ(LogCount("record: Shift (run) cannot be recorded"), 1);
    EXPECT_EQ(LogCount("record: touches cannot be recorded"), 1);
    EXPECT_EQ(
        LogCount("record: presses off the widgets and the world's objects cannot be recorded"), 1);
    EXPECT_TRUE(e.Get<input::Input>().touches().empty());
}

TEST_F(RecordingTest, TheWindowGoingToTheBackgroundPausesTheGame) {
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event minimised = lost;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_Event back = lost;
    back.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Frame({lost, minimised});
    EXPECT_TRUE(e.Get<app::Application>().paused());
    Frame({back});
    EXPECT_EQ(Moves(), "set-paused yes\nset-paused no\n");
}

TEST_F(RecordingTest, EndsWithWhatThePlayerLastSaw) {
    e.prefs().SetInt("TotalScore", 120);
    e.prefs().SetInt("SavedQuest", 4);
    const std::string text = Written();
    EXPECT_NE(text.find("# What the player last saw.\nexpect scene Desk\n"
                        "expect pref TotalScore 120\nexpect no-pref m\nexpect no-pref Quest\n"
                        "expect no-pref Quest1\nexpect pref SavedQuest 4\n"
                        "expect no-pref SavedQuest1\n"),
              std::string::npos)
        << text;
}

// The recording replayed without a window: the same steps on the same frames reach the same
// save, and its closing expect lines hold.
TEST_F(RecordingTest, AHeadlessReplayReachesTheSameSave) {
    Frame({}, 0.013f);
    Frame({Press({150, 130}), Lift({150, 130}), KeyEvent(SDLK_w, true)});
    Frame({}, 0.021f);
    Frame({KeyEvent(SDLK_w, false), Press({150, 330}), Lift({150, 330}), TextEvent("Ann")});
    Frame({KeyEvent(SDLK_RETURN, true)});
    Frame({Press({550, 130}), Lift({550, 130})});
    recording.Stop();
    const std::string replaySave = (folder / "replay.sqlite3").string();
    headless::HeadlessOptions options;
    options.scriptPath = file.string();
    options.prefsPath = replaySave;
    options.quiet = true;
    options.firstScene = kDesk;
    options.setUp = [](engine::Engine& engine) {
        AddServices(engine);
        engine.RegisterScene(kDesk, BuildDesk);
    };
    std::ostringstream errors;
    EXPECT_EQ(headless::RunHeadless(options, errors), 0) << errors.str();
    const SavedKeys window = ReadSavedKeys((folder / "window.sqlite3").string());
    const SavedKeys replay = ReadSavedKeys(replaySave);
    EXPECT_EQ(window.problem, "");
    EXPECT_EQ(replay.keys, window.keys);
    EXPECT_EQ(window.keys.size(), 4u);  // NameAdded, presses, name, same
}

}  // namespace
}  // namespace frontend::desktop::testing
