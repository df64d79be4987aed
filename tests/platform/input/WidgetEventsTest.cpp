// Widget events reach their listeners at one point of the frame (after Update, before
// LateUpdate), whether a finger or the script player's calls made them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "input/Input.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace {

// Notes where the frame is, so an event's place among the steps shows.
class FrameJournal final : public engine::Component {
public:
    explicit FrameJournal(std::vector<std::string>& journal) : journal_(journal) {}
    void Update() override { journal_.push_back("update"); }
    void LateUpdate() override { journal_.push_back("late"); }

private:
    std::vector<std::string>& journal_;
};

struct Widgets : SceneRunner {
    input::Input& in = e.AddSubsystem<input::Input>(e);
    ui::Ui& ui = e.AddSubsystem<ui::Ui>(e);
    std::vector<std::string> journal;
    ui::Button& play = e.CreateObject("Play").AddComponent<ui::Button>();
    ui::Toggle& music = e.CreateObject("Music").AddComponent<ui::Toggle>();
    ui::InputField& name = e.CreateObject("Name").AddComponent<ui::InputField>();

    Widgets() {
        play.rect = {0, 0, 100, 50};
        music.rect = {200, 0, 100, 50};
        name.rect = {400, 0, 100, 50};
        e.CreateObject("Journal").AddComponent<FrameJournal>(journal);
        play.onClick.AddListener(ui::kNoOwner, [this] { journal.push_back("click"); });
        music.onValueChanged.AddListener(
            ui::kNoOwner, [this](bool on) { journal.push_back(on ? "music on" : "music off"); });
        name.onEndEdit.AddListener(
            ui::kNoOwner, [this](const std::string& t) { journal.push_back("typed " + t); });
        RunFrames(1);  // Starts, so the journal's first frame is a plain one
        journal.clear();
    }
    void Mouse(engine::Vec2 at) {
        in.SetPointer(at);
        in.QueueMouseDown(0);
        in.QueueMouseUp(0);
    }
    void Touch(engine::Vec2 at) {
        in.QueueTouch({3, at, input::TouchPhase::Began});
        in.QueueTouch({3, at, input::TouchPhase::Ended});
    }
};

struct Path {
    const char* what;
    std::function<void(Widgets&)> act;  // between frames
    const char* event;
};

void PrintTo(const Path& p, std::ostream* os) {
    *os << p.what;
}

class WidgetEventTiming : public ::testing::TestWithParam<Path> {};

TEST_P(WidgetEventTiming, ListenersHearAfterUpdateBeforeLateUpdate) {
    Widgets w;
    GetParam().act(w);
    EXPECT_TRUE(w.journal.empty()) << "nothing before the frame";
    w.RunFrames(1);
    EXPECT_EQ(w.journal, (std::vector<std::string>{"update", GetParam().event, "late"}));
    w.RunFrames(1);
    EXPECT_EQ(w.journal.size(), 5u) << "heard once";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WidgetEventTiming,
    ::testing::Values(
        Path{"mouse on the button",
             [](Widgets& w) {
                 w.Mouse({50, 25});
             },
             "click"},
        Path{"touch on the button",
             [](Widgets& w) {
                 w.Touch({50, 25});
             },
             "click"},
        Path{"script click on the button",
             [](Widgets& w) { ASSERT_EQ(w.ui.Click("Play"), ui::ClickTarget::Button); }, "click"},
        Path{"mouse on the toggle",
             [](Widgets& w) {
                 w.Mouse({250, 25});
             },
             "music on"},
        Path{"script click on the toggle",
             [](Widgets& w) { ASSERT_EQ(w.ui.Click("Music"), ui::ClickTarget::Toggle); },
             "music on"},
        Path{"script typing", [](Widgets& w) { ASSERT_TRUE(w.ui.TypeInto("Name", "Bay")); },
             "typed Bay"}));

// A pointer press and a script click in one frame are heard in the order they came, both at
// the delivery point.
TEST(WidgetEventOrder, PointerAndScriptInOneFrameKeepTheirOrder) {
    Widgets w;
    ASSERT_EQ(w.ui.Click("Play"), ui::ClickTarget::Button);  // before the frame
    w.Mouse({250, 25});                                      // latched at its start
    w.RunFrames(1);
    EXPECT_EQ(w.journal, (std::vector<std::string>{"update", "click", "music on", "late"}));
}

// A listener that presses another widget is heard at the next frame's delivery point.
TEST(WidgetEventOrder, PressesMadeByAListenerWaitForTheNextFrame) {
    Widgets w;
    w.play.onClick.AddListener(ui::kNoOwner, [&w] { w.music.Press(); });
    ASSERT_EQ(w.ui.Click("Play"), ui::ClickTarget::Button);
    w.RunFrames(2);
    EXPECT_EQ(w.journal,
              (std::vector<std::string>{"update", "click", "late", "update", "music on", "late"}));
}

// An event whose widget is gone by the delivery point is dropped: here the listener presses
// the toggle (heard next frame) and destroys it (gone at the end of this frame).
TEST(WidgetEventOrder, EventOfAWidgetGoneByTheDeliveryPointIsDropped) {
    Widgets w;
    w.play.onClick.AddListener(ui::kNoOwner, [&w] {
        w.music.Press();
        w.e.Destroy(&w.music.gameObject());
    });
    ASSERT_EQ(w.ui.Click("Play"), ui::ClickTarget::Button);
    w.RunFrames(2);
    EXPECT_EQ(w.journal, (std::vector<std::string>{"update", "click", "late", "update", "late"}));
}

}  // namespace
