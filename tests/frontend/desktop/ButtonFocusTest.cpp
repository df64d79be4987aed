// Where the D-pad's focus goes among the buttons on screen: the first press lands in the
// middle, each direction goes to the nearest button that way, hidden and disabled buttons are
// passed over, and a focused button that goes away is no longer the target.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frontend/desktop/ButtonFocus.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace frontend::desktop::testing {
namespace {

// A menu column with a settings toggle beside it:
//
//              play                 sound
//              modes
//       back          rate
class ButtonFocusTest : public SceneTest {
protected:
    ui::Ui& widgets = e.AddSubsystem<ui::Ui>(e);
    engine::GameObject& canvas = e.CreateObject("Canvas");
    // Widgets by name, held as plain pointers to components the engine's objects carry. The tests
    // cast an entry back to the exact type it was added with.
    std::map<std::string, ui::Selectable*> at;
    ButtonFocus focus;

    ButtonFocusTest() {
        canvas.AddComponent<ui::Canvas>();
        Add<ui::Button>("play", {540, 300, 200, 80});
        Add<ui::Button>("modes", {540, 420, 200, 80});
        Add<ui::Button>("back", {300, 560, 160, 80});
        Add<ui::Button>("rate", {700, 560, 160, 80});
        Add<ui::Toggle>("sound", {1000, 290, 200, 60});
    }

    template <typename T>
    void Add(const char* name, engine::Rect rect) {
        auto& w = e.CreateObject(name, &canvas.transform()).AddComponent<T>();
        w.rect = rect;
        at[name] = &w;
    }
    // The empty string stands for no target: the map holds no null pointers, so a null target
    // matches no entry.
    std::string Target() const {
        for (const auto& [name, w] : at) {
            if (focus.target() == w)
                return name;
        }
        return "";
    }
};

struct Way {
    const char* name;
    engine::Vec2 direction;
};
// Layout y grows downward, so up is -1. The controller's stick has the same sense.
constexpr Way kUp{"up", {0, -1}}, kDown{"down", {0, 1}}, kLeft{"left", {-1, 0}},
    kRight{"right", {1, 0}};

struct FocusWalk {
    std::vector<Way> moves;
    std::string lands;
    friend void PrintTo(const FocusWalk& c, std::ostream* os) {
        for (const Way& w : c.moves)
            *os << w.name << " ";
    }
};

class FocusWalks : public ButtonFocusTest, public ::testing::WithParamInterface<FocusWalk> {};

// Each row gets a fresh fixture, so its first move always starts without a focus, whatever its
// direction.
TEST_P(FocusWalks, LandOnTheNearestButtonThatWay) {
    for (const Way& w : GetParam().moves)
        focus.Move(widgets, w.direction);
    EXPECT_EQ(Target(), GetParam().lands);
}

// In centres, play is (640, 340), modes (640, 460), back (380, 600), rate (780, 600) and sound
// (1100, 320). Down from modes, rate and back are both 140 lower, but rate is 140 aside and back
// 260, so rate wins. Right from play reaches sound although it sits 20 higher.
INSTANTIATE_TEST_SUITE_P(
    Walks, FocusWalks,
    ::testing::Values(FocusWalk{{kDown}, "play"},  // the first press: nearest the middle
                      FocusWalk{{kDown, kDown}, "modes"},
                      FocusWalk{{kDown, kDown, kDown}, "rate"},  // straight down beats aside
                      FocusWalk{{kDown, kDown, kDown, kLeft}, "back"},
                      FocusWalk{{kDown, kRight}, "sound"},
                      FocusWalk{{kDown, kUp}, "play"},  // nothing above: it stays
                      FocusWalk{{kDown, kRight, kLeft}, "play"}));

TEST_F(ButtonFocusTest, PassesOverWhatCannotBePressed) {
    // With modes disabled and rate hidden, back is the only button left below play, so the second
    // move has to skip both to reach it.
    static_cast<ui::Button*>(at["modes"])->interactable = false;
    at["rate"]->gameObject().SetActive(false);
    focus.Move(widgets, kDown.direction);
    focus.Move(widgets, kDown.direction);
    EXPECT_EQ(Target(), "back");
}

TEST_F(ButtonFocusTest, AFocusedButtonThatGoesAwayIsNoTargetAndTheNextMoveStartsAfresh) {
    focus.Move(widgets, kDown.direction);
    focus.Move(widgets, kDown.direction);
    ASSERT_EQ(Target(), "modes");
    at["modes"]->gameObject().SetActive(false);
    // The target is checked before any further move: hiding the object must be enough to drop it,
    // and Press then reports that it pressed nothing.
    EXPECT_EQ(focus.target(), nullptr);
    EXPECT_FALSE(focus.Press());
    // Sound lies to the right of modes, so landing on play shows that the old position was
    // forgotten and this counted as a first press.
    focus.Move(widgets, kRight.direction);
    EXPECT_EQ(Target(), "play");
}

TEST_F(ButtonFocusTest, PressClicksAButtonAndFlipsAToggle) {
    int clicks = 0;
    static_cast<ui::Button*>(at["play"])->onClick.AddListener(ui::kNoOwner, [&] { ++clicks; });
    focus.Move(widgets, kDown.direction);
    EXPECT_TRUE(focus.Press());
    focus.Move(widgets, kRight.direction);
    EXPECT_TRUE(focus.Press());
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(static_cast<ui::Toggle*>(at["sound"])->isOn());
}

TEST_F(ButtonFocusTest, WithNothingToPressThereIsNoTarget) {
    // Even the first press, which otherwise picks a button near the middle, must cope with having
    // no candidates.
    for (auto& [name, w] : at)
        w->gameObject().SetActive(false);
    focus.Move(widgets, kDown.direction);
    EXPECT_EQ(focus.target(), nullptr);
}

}  // namespace
}  // namespace frontend::desktop::testing
