// What the window's mouse and keyboard do to the game: the pointer on widgets at any window
// size, the keys as the game's keys and named buttons, the direction keys on the HUD joystick,
// typing into an input field.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "SdlEvents.h"
#include "WindowInputFixture.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "frontend/desktop/DesktopInput.h"
#include "input/Input.h"
#include "input/VirtualJoystick.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/InputField.h"
#include "ui/Ui.h"

namespace frontend::desktop::testing {
namespace {

// Adds a button and an input field to the window fixture and drives them with SDL mouse, finger,
// key and text events. The helpers take layout points and convert them through the fixture's fit,
// so each event arrives in window coordinates as SDL would deliver it. Stick, button and key
// results are read after a frame, while text and the action asked of the window are read straight
// after sending. Several tests mix two sources, because the stick must stay with whichever one
// holds it.
class DesktopInputTest : public WindowInputFixture {
protected:
    ui::Button& play = e.CreateObject("PlayButton", &canvas.transform()).AddComponent<ui::Button>();
    ui::InputField& name =
        e.CreateObject("NameField", &canvas.transform()).AddComponent<ui::InputField>();
    int clicks = 0;

    DesktopInputTest() {
        play.rect = {520, 300, 240, 60};
        name.rect = {440, 420, 400, 60};
        play.onClick.AddListener(ui::kNoOwner, [this] { ++clicks; });
    }

    // A finger event on a layout point.
    void Touch(Uint32 type, SDL_FingerID finger, engine::Vec2 layout) {
        const engine::Vec2 window = fit.ToWindow(layout);
        // SDL gives finger positions as shares of the window from 0 to 1, unlike mouse positions
        // in window units, hence the division by the window's size.
        Send(FingerEvent(type, finger, {window.x / fit.window.x, window.y / fit.window.y}));
    }
    // Keeps the order of the touch list, so a test can check the order of arrival as well as the
    // numbers.
    std::vector<int> FingerNumbers() const {
        std::vector<int> numbers;
        for (const input::Touch& t : in.touches())
            numbers.push_back(t.fingerId);
        return numbers;
    }
    // No frame runs between the keys, so the game sees them change together.
    void Keys(std::initializer_list<SDL_Keycode> keys, bool down) {
        for (const SDL_Keycode k : keys)
            Send(KeyEvent(k, down));
    }
    // Mouse button 0 down and up on a layout point, one frame each.
    void ClickAt(engine::Vec2 layout) {
        Send(MouseEvent(fit.ToWindow(layout), true));
        Frame();
        Send(MouseEvent(fit.ToWindow(layout), false));
        Frame();
    }
};

struct StickCase {
    std::vector<SDL_Keycode> keys;
    bool blockHorizontal, blockVertical;
    float h, v;
    const char* what;
    friend void PrintTo(const StickCase& c, std::ostream* os) { *os << c.what; }
};

class KeysOnTheStick : public DesktopInputTest, public ::testing::WithParamInterface<StickCase> {};

// Besides the axes, the test checks that the joystick is let go, since a stick still held at its
// centre would read 0 as well.
TEST_P(KeysOnTheStick, HoldItWhileDownAndRespectItsBlocks) {
    stick.blockHorizontal = GetParam().blockHorizontal;
    stick.blockVertical = GetParam().blockVertical;
    for (const SDL_Keycode k : GetParam().keys)
        Send(KeyEvent(k, true));
    Frame();
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), GetParam().h);
    EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), GetParam().v);
    for (const SDL_Keycode k : GetParam().keys)
        Send(KeyEvent(k, false));
    Frame();
    EXPECT_FALSE(stick.held()) << "the last key up lets go";
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 0);
}

// W and Up together give 1 and not 2, opposite keys give 0, and a diagonal is a full push on both
// axes. A block zeroes its own axis and leaves the other untouched.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysOnTheStick,
    ::testing::Values(StickCase{{SDLK_w}, false, false, 0, 1, "W forward"},
                      StickCase{{SDLK_UP}, false, false, 0, 1, "Up forward"},
                      StickCase{{SDLK_s}, false, false, 0, -1, "S back"},
                      StickCase{{SDLK_LEFT}, false, false, -1, 0, "Left"},
                      StickCase{{SDLK_d, SDLK_w}, false, false, 1, 1, "D and W diagonal"},
                      StickCase{{SDLK_w, SDLK_UP}, false, false, 0, 1, "W and Up are one push"},
                      StickCase{{SDLK_d, SDLK_s}, true, false, 0, -1, "horizontal blocked"},
                      StickCase{{SDLK_a, SDLK_w}, false, true, -1, 0, "vertical blocked"},
                      StickCase{{SDLK_a, SDLK_d}, false, false, 0, 0, "opposites cancel"}));

TEST_F(DesktopInputTest, OneOfTwoDirectionKeysUpKeepsTheOther) {
    Keys({SDLK_w, SDLK_d}, true);
    Frame();
    // Releasing W must take away only the forward push. The stick stays held because D is still
    // down.
    Keys({SDLK_w}, false);
    Frame();
    EXPECT_TRUE(stick.held());
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 0);
}

TEST_F(DesktopInputTest, MouseHoldsTheStickAndKeysDoNotTakeItAway) {
    // The stick's right edge, as the window shows it.
    Send(MouseEvent(fit.ToWindow(engine::Vec2{259, 560}), true));
    Frame();
    EXPECT_GT(in.GetAxis("Horizontal"), 0.9f);
    // The mouse was there first, so W may neither pull the stick forward nor weaken the push to
    // the right.
    Keys({SDLK_w}, true);
    Frame();
    EXPECT_GT(in.GetAxis("Horizontal"), 0.9f);
    EXPECT_LT(in.GetAxis("Vertical"), 0.1f);
    // Releasing the key must not release the stick, because the key never took hold of it.
    Keys({SDLK_w}, false);
    Frame();
    EXPECT_TRUE(stick.held()) << "the mouse still holds it";
    EXPECT_GT(in.GetAxis("Horizontal"), 0.9f);
    Send(MouseEvent(fit.ToWindow(engine::Vec2{259, 560}), false));
    Frame();
    EXPECT_FALSE(stick.held());
}

TEST_F(DesktopInputTest, KeysLetGoOfTheStickTheyHeldAfterAMouseReleaseToo) {
    // Here the key has the stick first and the mouse then grabs the opposite edge, so the sign of
    // the axis tells which of the two is in charge.
    Keys({SDLK_d}, true);
    Frame();
    Send(MouseEvent(fit.ToWindow(engine::Vec2{61, 560}), true));  // the left edge
    Frame();
    EXPECT_LT(in.GetAxis("Horizontal"), -0.9f) << "the mouse takes over the held stick";
    Send(MouseEvent(fit.ToWindow(engine::Vec2{61, 560}), false));
    Frame();  // the release lets go of the stick in this frame...
    Frame();
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 1) << "...and the key still down holds it again";
    Keys({SDLK_d}, false);
    Frame();
    EXPECT_FALSE(stick.held());
}

TEST_F(DesktopInputTest, ClickInALetterboxedWindowPressesTheButtonItShows) {
    ClickAt(play.rect.Center());
    EXPECT_EQ(clicks, 1);
    // The same window point without the bars' offset lies above the button.
    Send(MouseEvent({play.rect.Center().x * fit.scale, play.rect.Center().y * fit.scale}, true));
    Frame();
    // A press alone is enough to count as a click, so an unchanged count without a release already
    // proves the miss.
    EXPECT_EQ(clicks, 1);
}

// The stick's right edge and left edge, where a finger pushes it fully.
constexpr engine::Vec2 kStickRight{259, 560};
// The two edges lie 99 units either side of x = 160 at the same height, so each is a purely
// horizontal push.
constexpr engine::Vec2 kStickLeft{61, 560};

TEST_F(DesktopInputTest, AFingerHoldsTheStickWhileTheMousePressesAButton) {
    Touch(SDL_FINGERDOWN, 11, kStickRight);
    Frame();
    EXPECT_GT(in.GetAxis("Horizontal"), 0.9f);
    // The whole click, press and release, happens while the finger is down. If mouse and finger
    // shared one pointer, the release would let go of the stick.
    ClickAt(play.rect.Center());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stick.held()) << "the finger still holds it";
    EXPECT_GT(in.GetAxis("Horizontal"), 0.9f);
    Touch(SDL_FINGERUP, 11, kStickRight);
    Frame();
    EXPECT_FALSE(stick.held());
}

TEST_F(DesktopInputTest, TwoFingersHoldTheStickAndPressAButtonAtOnce) {
    Touch(SDL_FINGERDOWN, 3, kStickLeft);
    Touch(SDL_FINGERDOWN, 4, play.rect.Center());
    Frame();
    // The click is counted while the finger is still down, so buttons act on the press. The check
    // after the lift confirms that letting go adds no second click.
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(in.GetAxis("Horizontal"), -0.9f);
    // The thumb on the stick slides to the other edge while the other one stays.
    Touch(SDL_FINGERMOTION, 3, kStickRight);
    Frame();
    EXPECT_GT(in.GetAxis("Horizontal"), 0.9f);
    Touch(SDL_FINGERUP, 4, play.rect.Center());
    Frame();
    EXPECT_TRUE(stick.held());
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopInputTest, FingersAreNumberedFromOneAndALiftedFingersNumberIsReused) {
    // SDL's finger ids can be any number, so 100 and 200 must be mapped to the small numbers the
    // game sees.
    Touch(SDL_FINGERDOWN, 100, {10, 10});
    Touch(SDL_FINGERDOWN, 200, {20, 20});
    Frame();
    EXPECT_EQ(FingerNumbers(), (std::vector<int>{1, 2})) << "0 is the mouse's";
    Touch(SDL_FINGERUP, 100, {10, 10});
    // Two frames pass so that the lifted touch is first reported as ended and then dropped, which
    // frees its number.
    Frame();
    Frame();
    Touch(SDL_FINGERDOWN, 300, {30, 30});
    Frame();
    // The new finger takes the free number 1 but joins the end of the list, so the order is by
    // arrival and the last entry is the one to inspect.
    EXPECT_EQ(FingerNumbers(), (std::vector<int>{2, 1}));
    const engine::Vec2 at = in.touches().back().position;
    EXPECT_NEAR(at.x, 30, 0.01f) << "a touch lands on the layout point the window shows";
    EXPECT_NEAR(at.y, 30, 0.01f);
}

TEST_F(DesktopInputTest, ATouchThatSdlAlsoReportsAsTheMouseIsOnePressNotTwo) {
    Touch(SDL_FINGERDOWN, 5, play.rect.Center());
    SDL_Event mouse = MouseEvent(fit.ToWindow(play.rect.Center()), true);
    // This id marks mouse events that SDL makes up from a touch. Handling them as well would press
    // the button a second time and hold down mouse button 0.
    mouse.button.which = SDL_TOUCH_MOUSEID;
    Send(mouse);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(in.GetMouseButton(0));
}

TEST_F(DesktopInputTest, AFingerThatWasDownBeforeTheWindowHadItIsIgnoredUntilItLifts) {
    // Motion and lift arrive for an id with no finger-down before them, so there is no touch to
    // move or end, and none may be created.
    Touch(SDL_FINGERMOTION, 9, kStickRight);
    Touch(SDL_FINGERUP, 9, kStickRight);
    Frame();
    EXPECT_TRUE(in.touches().empty());
    EXPECT_FALSE(stick.held());
}

struct KeyToGame {
    SDL_Keycode key;
    std::string keyName;
    std::string button;  // a named button it drives, or empty
    friend void PrintTo(const KeyToGame& c, std::ostream* os) { *os << c.keyName; }
};

class KeysForTheGame : public DesktopInputTest, public ::testing::WithParamInterface<KeyToGame> {};

// One key is followed through press, repeat and release, with a frame after each step because the
// down and up edges are tied to frames.
TEST_P(KeysForTheGame, GoDownUpAndDriveTheirButtons) {
    Send(KeyEvent(GetParam().key, true));
    Frame();
    EXPECT_TRUE(in.GetKeyDown(GetParam().keyName));
    if (!GetParam().button.empty()) {
        EXPECT_TRUE(in.GetButtonDown(GetParam().button));
    }
    // SDL sends further key-down events while a key is held and marks them with this field.
    // Without that distinction each repeat would look like a fresh press.
    SDL_Event repeat = KeyEvent(GetParam().key, true);
    repeat.key.repeat = 1;
    Send(repeat);
    Frame();
    EXPECT_FALSE(in.GetKeyDown(GetParam().keyName)) << "a held key's repeats are not presses";
    EXPECT_TRUE(in.GetKey(GetParam().keyName));
    Send(KeyEvent(GetParam().key, false));
    Frame();
    EXPECT_TRUE(in.GetKeyUp(GetParam().keyName));
}

// Rows with an empty button skip the named-button check. Both shift keys drive Run.
INSTANTIATE_TEST_SUITE_P(Keys, KeysForTheGame,
                         ::testing::Values(KeyToGame{SDLK_ESCAPE, "Escape", ""},
                                           KeyToGame{SDLK_SPACE, "space", "Jump"},
                                           KeyToGame{SDLK_LSHIFT, "LeftShift", "Run"},
                                           KeyToGame{SDLK_RSHIFT, "RightShift", "Run"},
                                           KeyToGame{SDLK_e, "e", ""}, KeyToGame{SDLK_w, "w", ""}));

TEST_F(DesktopInputTest, F5AsksTheWindowForFullScreenAndF12ForAScreenshot) {
    // Send returns the request at once, so no frame is needed. Only the press of F5 asks for the
    // change; its release asks for nothing, or one tap would switch twice.
    EXPECT_EQ(Send(KeyEvent(SDLK_F5, true)), WindowAction::ToggleFullScreen);
    EXPECT_EQ(Send(KeyEvent(SDLK_F5, false)), WindowAction::None);
    EXPECT_EQ(Send(KeyEvent(SDLK_F6, true)), WindowAction::None);
    EXPECT_EQ(Send(KeyEvent(SDLK_F12, true)), WindowAction::SaveScreenshot);
    SDL_Event held = KeyEvent(SDLK_F12, true);
    held.key.repeat = 1;
    EXPECT_EQ(Send(held), WindowAction::None) << "one picture for a held key";
    Frame();
    // Asking the window for a picture does not swallow the key, and the repeat sent before the
    // frame does not cancel the press.
    EXPECT_TRUE(in.GetKeyDown("F12")) << "the game hears the key too";
}

TEST_F(DesktopInputTest, TypingGoesIntoTheClickedFieldAndNotIntoTheStick) {
    std::vector<std::string> confirmed;
    name.onEndEdit.AddListener(ui::kNoOwner,
                               [&](const std::string& text) { confirmed.push_back(text); });
    // Text sent before any field has been clicked is dropped, not saved up for the field that is
    // edited next.
    Send(TextEvent("Tig"));
    EXPECT_EQ(name.text(), "") << "no field is being edited yet";
    ClickAt(name.rect.Center());
    Send(TextEvent("Tig"));
    Send(TextEvent("erw"));
    // W would normally push the stick forward. While the field is being edited it must not, and
    // the key event adds no letter either, since letters come only from text events.
    Keys({SDLK_w}, true);
    Frame();
    EXPECT_FALSE(stick.held()) << "the letters spell the name";
    Keys({SDLK_w}, false);
    Send(KeyEvent(SDLK_BACKSPACE, true));
    // "Tig" and "erw" make "Tigerw", and the backspace removes the last letter. The text is read
    // without a frame in between.
    EXPECT_EQ(name.text(), "Tiger");
    Send(KeyEvent(SDLK_RETURN, true));
    // Comparing the whole list also proves that Return ended the edit exactly once and that
    // nothing before it did.
    EXPECT_EQ(confirmed, std::vector<std::string>{"Tiger"});
}

// The HUD's buttons that only the mouse reached get keys: F attacks, E eats or drinks,
// whichever of the two prompts shows.
struct HudKeyCase {
    SDL_Keycode key;
    std::vector<const char*> shown;  // the HUD buttons showing
    const char* pressed;             // the one the key presses; nullptr: none
    const char* what;
    friend void PrintTo(const HudKeyCase& c, std::ostream* os) { *os << c.what; }
};

class HudKeys : public DesktopInputTest, public ::testing::WithParamInterface<HudKeyCase> {
protected:
    engine::GameObject& control = e.CreateObject("control", &canvas.transform());
    std::vector<std::string> clicked;

    void AddHudButton(const char* objectName, float x) {
        engine::GameObject& object = e.CreateObject(objectName, &control.transform());
        auto& button = object.AddComponent<ui::Button>();
        button.rect = {x, 560, 110, 110};
        button.onClick.AddListener(ui::kNoOwner,
                                   [this, objectName] { clicked.push_back(objectName); });
        const auto& shown = GetParam().shown;
        object.SetActive(std::find_if(shown.begin(), shown.end(), [&](const char* s) {
                             return std::string(s) == objectName;
                         }) != shown.end());
    }
};

TEST_P(HudKeys, PressTheButtonThatShows) {
    AddHudButton("attack_btn", 1140);
    AddHudButton("eat_Btn", 880);
    AddHudButton("water", 760);
    Frame();
    Send(KeyEvent(GetParam().key, true));
    Frame();
    Send(KeyEvent(GetParam().key, false));
    Frame();
    const std::vector<std::string> expected = GetParam().pressed
                                                  ? std::vector<std::string>{GetParam().pressed}
                                                  : std::vector<std::string>{};
    EXPECT_EQ(clicked, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HudKeys,
    ::testing::Values(HudKeyCase{SDLK_f, {"attack_btn"}, "attack_btn", "FAttacks"},
                      HudKeyCase{SDLK_e, {"attack_btn", "eat_Btn"}, "eat_Btn", "EEats"},
                      HudKeyCase{SDLK_e, {"attack_btn", "water"}, "water", "EDrinks"},
                      HudKeyCase{SDLK_e, {"attack_btn"}, nullptr, "ENeedsAPrompt"},
                      HudKeyCase{SDLK_f, {}, nullptr, "FNeedsTheAttackButton"}));

TEST_F(DesktopInputTest, TypingAnFIntoAFieldDoesNotAttack) {
    engine::GameObject& control = e.CreateObject("control", &canvas.transform());
    auto& attack = e.CreateObject("attack_btn", &control.transform()).AddComponent<ui::Button>();
    attack.rect = {1140, 560, 110, 110};
    int attacks = 0;
    attack.onClick.AddListener(ui::kNoOwner, [&] { ++attacks; });
    ClickAt(name.rect.Center());
    Send(KeyEvent(SDLK_f, true));
    Send(TextEvent("f"));
    Frame();
    EXPECT_EQ(attacks, 0);
    EXPECT_EQ(name.text(), "f");
}

// The window going to the background pauses the application, as a phone's home button does;
// coming back resumes it.
struct WindowEventCase {
    std::vector<Uint8> events;
    bool paused;
    const char* what;
    friend void PrintTo(const WindowEventCase& c, std::ostream* os) { *os << c.what; }
};

class WindowPause : public DesktopInputTest, public ::testing::WithParamInterface<WindowEventCase> {
protected:
    app::Application& app = e.AddSubsystem<app::Application>(e);
};

TEST_P(WindowPause, FollowsFocusAndMinimising) {
    for (const Uint8 kind : GetParam().events) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        Send(event);
        Frame();
    }
    EXPECT_EQ(app.paused(), GetParam().paused);
}

INSTANTIATE_TEST_SUITE_P(
    Events, WindowPause,
    ::testing::Values(
        WindowEventCase{{SDL_WINDOWEVENT_FOCUS_LOST}, true, "FocusLost"},
        WindowEventCase{{SDL_WINDOWEVENT_MINIMIZED}, true, "Minimised"},
        WindowEventCase{
            {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false, "FocusBack"},
        WindowEventCase{{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, false, "Restored"},
        WindowEventCase{{SDL_WINDOWEVENT_RESIZED}, false, "ResizedOnly"}));

}  // namespace
}  // namespace frontend::desktop::testing
