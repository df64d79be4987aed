// The corner tip: drawn from the start, "h" hides it and shows it again.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Application.h"
#include "engine/Engine.h"
#include "input/Input.h"
#include "support/SceneRunner.h"
#include "tutorial/ShowTip.h"
#include "ui/Ui.h"

namespace tutorial {
namespace {

class ShowTipTest : public SceneTest {
protected:
    ShowTipTest() {
        e.AddSubsystem<input::Input>(e);
        e.AddSubsystem<ui::Ui>(e);
        e.AddSubsystem<app::Application>(e).SetScreenSize(1920, 1080);
        e.CreateObject("ShowTip").AddComponentWith<ShowTip>([](ShowTip& t) { t.tip = "hint"; });
    }

    // The tip drawn in the last pass, if any.
    const ui::DrawCommand* Drawn() const {
        const auto& drawn = e.Get<ui::Ui>().drawn();
        auto it = std::find_if(drawn.begin(), drawn.end(),
                               [](const ui::DrawCommand& c) { return c.text == "hint"; });
        // Points into the drawn list, so the tests call this again after a frame instead of
        // keeping the result.
        return it == drawn.end() ? nullptr : &*it;
    }

    void PressH() {
        e.Get<input::Input>().QueueKeyPress("h");
        RunFrames(1);
    }
};

TEST_F(ShowTipTest, DrawnInTheBottomRightCornerFromTheStart) {
    RunFrames(1);
    const ui::DrawCommand* tip = Drawn();
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(tip->rect.x, 1920 - 315);
    EXPECT_FLOAT_EQ(tip->rect.y, 1080 - 435);
    EXPECT_FLOAT_EQ(tip->rect.width, 320);
    EXPECT_FLOAT_EQ(tip->rect.height, 282);
}

TEST_F(ShowTipTest, HHidesItAndShowsItAgain) {
    RunFrames(1);
    PressH();
    EXPECT_EQ(Drawn(), nullptr);
    RunFrames(1);
    EXPECT_EQ(Drawn(), nullptr) << "held or released, the key flips it once";
    PressH();
    EXPECT_NE(Drawn(), nullptr);
}

}  // namespace
}  // namespace tutorial
