// The input state as behaviours see it in Update, through real engine frames.
#include "input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "input/TouchButton.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/Ui.h"

namespace {

// Writes one letter per frame from a read of the input in Update.
class ReadProbe : public engine::Component {
public:
    // Has to be set before the first frame runs, since Update calls it unconditionally and an
    // empty std::function throws.
    std::function<char(const input::Input&)> read;
    std::string seen;
    void Update() override { seen += read(engine().Get<input::Input>()); }
};

// Down is looked at first, so a frame reporting both edges would read as D.
char Edges(bool down, bool held, bool up) {
    if (down)
        return 'D';
    if (up)
        return 'U';
    return held ? 'H' : '.';
}

class InputFixture : public SceneTest {
protected:
    input::Input& in = e.AddSubsystem<input::Input>(e);
    ReadProbe& probe = e.CreateObject("Probe").AddComponent<ReadProbe>();

    void ReadKey(std::string key) {
        probe.read = [key](const input::Input& i) {
            return Edges(i.GetKeyDown(key), i.GetKey(key), i.GetKeyUp(key));
        };
    }
    void ReadButton(std::string button) {
        probe.read = [button](const input::Input& i) {
            return Edges(i.GetButtonDown(button), i.GetButton(button), i.GetButtonUp(button));
        };
    }
};

using Keys = InputFixture;

TEST_F(Keys, DownForExactlyTheNextFrameThenHeldUntilReleased) {
    ReadKey("e");
    in.QueueKeyDown("e");
    RunFrames(3);
    in.QueueKeyUp("e");
    RunFrames(2);
    EXPECT_EQ(probe.seen, "DHHU.");
}

TEST_F(Keys, PressIsDownForOneFrameAndNamesAreCaseSensitive) {
    ReadKey("h");
    in.QueueKeyPress("H");
    in.QueueKeyPress("h");
    RunFrames(3);
    EXPECT_EQ(probe.seen, "DU.");
}

TEST_F(Keys, RestartForgetsHeldKeysAndCursorState) {
    ReadKey("Escape");
    in.QueueKeyDown(std::string(input::kBackKey));
    in.SetCursorLocked(true);
    in.SetCursorVisible(false);
    RunFrames(1);
    in.Restart();
    RunFrames(1);
    EXPECT_EQ(probe.seen, "D.");
    EXPECT_FALSE(in.cursorLocked());
    EXPECT_TRUE(in.cursorVisible());
}

using NamedButtons = InputFixture;

TEST_F(NamedButtons, Fire1GoesDownWithMouseButtonZero) {
    ReadButton("Fire1");
    in.QueueMouseDown(0);
    RunFrames(2);
    in.QueueMouseUp(0);
    RunFrames(1);
    in.QueueMouseDown(1);  // another mouse button is not Fire1
    RunFrames(1);
    EXPECT_EQ(probe.seen, "DHU.");
}

// Button names repeat between cases, so the suite keeps its numbered test names; naming tests by
// button would produce duplicates.
struct BindingCase {
    const char* button;
    std::function<void(input::Input&)> press;
    bool expectDown;
};

void PrintTo(const BindingCase& c, std::ostream* os) {
    *os << c.button;
}

// The shared fixture is a plain Test, so the parameter comes in through WithParamInterface instead
// of TestWithParam.
class NamedButtonSources : public InputFixture,
                           public ::testing::WithParamInterface<BindingCase> {};

TEST_P(NamedButtonSources, AButtonGoesDownFromEachOfItsSources) {
    ReadButton(GetParam().button);
    GetParam().press(in);
    RunFrames(1);
    EXPECT_EQ(probe.seen, GetParam().expectDown ? "D" : ".");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedButtonSources,
    ::testing::Values(
        BindingCase{"Jump", [](input::Input& i) { i.QueueButtonDown("Jump"); }, true},
        BindingCase{"Jump", [](input::Input& i) { i.QueueKeyDown("space"); }, true},
        BindingCase{"Jump", [](input::Input& i) { i.QueueMouseDown(0); }, false},
        BindingCase{"Fire1", [](input::Input& i) { i.QueueKeyDown("LeftControl"); }, true},
        BindingCase{"Fire1", [](input::Input& i) { i.QueueButtonDown("Jump"); }, false},
        BindingCase{"Submit",
                    [](input::Input& i) {
                        // The binding is added while the engine is already set up, and it works
                        // for a key queued right after it.
                        i.AddBinding({"Submit", "Return", -1});
                        i.QueueKeyDown("Return");
                    },
                    true}));

using Mouse = InputFixture;

TEST_F(Mouse, UnknownButtonsAreLoggedAndReadFalse) {
    probe.read = [](const input::Input& i) {
        return i.GetMouseButtonDown(5) || i.GetMouseButton(-1) ? 'X' : '.';
    };
    in.QueueMouseDown(5);
    RunFrames(1);
    EXPECT_EQ(probe.seen, ".");
    EXPECT_TRUE(e.log().Contains("mouse button 5"));
}

TEST_F(Mouse, PointerPositionChangesAtTheFrameStartAndBadPositionsAreKeptOut) {
    std::vector<engine::Vec2> seen;
    probe.read = [&](const input::Input& i) {
        seen.push_back(i.mousePosition());
        return '.';
    };
    in.SetPointer({10, 20});
    EXPECT_EQ(in.mousePosition(), (engine::Vec2{0, 0})) << "not before the next frame";
    RunFrames(1);
    in.SetPointer({std::nanf(""), 5});
    RunFrames(1);
    EXPECT_EQ(seen, (std::vector<engine::Vec2>{{10, 20}, {10, 20}}));
    EXPECT_TRUE(e.log().Contains("pointer"));
}

TEST(InputAxes, UnknownAxisReadsZeroAndIsLoggedOnce) {
    engine::Engine e;
    auto& in = e.AddSubsystem<input::Input>(e);
    // A known axis without a joystick reads zero, while the unknown one below reads zero too but
    // leaves a log line.
    EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f) << "no joystick";
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);
    int lines = 0;
    // The comparison adds 1 for each line that mentions the axis. Two reads of it must give a
    // total of one.
    for (const auto& l : e.log().Lines())
        lines += l.text.find("Mouse X") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// The input layer hands mouse button 0 to the widgets at the start of the frame.
TEST(InputToWidgets, MouseDownInsideAButtonPressesItInThatFrameOnly) {
    SceneRunner run;
    engine::Engine& e = run.e;
    auto& in = e.AddSubsystem<input::Input>(e);
    auto& widgets = e.AddSubsystem<ui::Ui>(e);
    auto& button = e.CreateObject("Play").AddComponent<ui::Button>();
    button.rect = {100, 100, 80, 30};
    int clicks = 0;
    button.onClick.AddListener(ui::kNoOwner, [&] { ++clicks; });

    in.SetPointer(widgets.RectOf("Play")->Center());
    in.QueueMouseDown(0);
    in.QueueMouseUp(0);
    EXPECT_EQ(clicks, 0) << "queued, not yet latched";
    run.RunFrames(1);
    EXPECT_EQ(clicks, 1);
    run.RunFrames(2);
    EXPECT_EQ(clicks, 1);

    in.SetPointer({10, 10});
    in.QueueMouseDown(0);
    run.RunFrames(1);
    EXPECT_EQ(clicks, 1) << "outside the button";
}

}  // namespace
