// Immediate-mode drawing from OnGUI, run through real engine frames.
#include "ui/Gui.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/Ui.h"

namespace {

// A behaviour whose OnGUI runs whatever the test asks for.
class GuiProbe : public engine::Component {
public:
    std::function<void(ui::Gui&)> draw;
    void OnGUI() override {
        if (draw)
            draw(engine().Get<ui::Ui>().gui());
    }
};

class GuiFixture : public SceneTest {
protected:
    ui::Ui& ui = e.AddSubsystem<ui::Ui>(e);
    GuiProbe& probe = e.CreateObject("Menu").AddComponent<GuiProbe>();
    std::vector<std::string> pressed;  // labels that returned true, one entry per pass

    // Draws "Retry" and "Quit Game" stacked, as a game-over box does.
    void DrawGameOver() {
        probe.draw = [this](ui::Gui& gui) {
            gui.Box({540, 240, 200, 160}, "Game Over");
            std::string hit;
            if (gui.Button({560, 280, 160, 40}, "Retry"))
                hit += "Retry";
            if (gui.Button({560, 340, 160, 40}, "Quit Game"))
                hit += "Quit Game";
            // Pushed even when empty, so the size counts the passes and a pass without a press
            // shows as an empty string.
            pressed.push_back(hit);
        };
    }
};

using ImmediateButton = GuiFixture;

struct PointerCase {
    const char* what;
    // Rows write it as position, pressed, held, released.
    ui::Pointer pointer;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the words instead of raw bytes.
void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << c.what;
}

class ImmediateButtonPointer : public GuiFixture,
                               public ::testing::WithParamInterface<PointerCase> {};

TEST_P(ImmediateButtonPointer, PressedOnlyByAPressInsideItsRect) {
    DrawGameOver();
    ui.SetPointer(GetParam().pointer);
    RunFrames(1);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], GetParam().expected) << GetParam().what;
}

// Retry spans y 280 to 320 and Quit Game 340 to 380, so y 330 falls in the gap. Both span x 560 to
// 720, with 720 itself left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImmediateButtonPointer,
    ::testing::Values(PointerCase{"inside Retry", {{600, 300}, true, true, false}, "Retry"},
                      PointerCase{"inside Quit", {{600, 350}, true, true, false}, "Quit Game"},
                      PointerCase{"between them", {{600, 330}, true, true, false}, ""},
                      PointerCase{"right edge is outside", {{720, 300}, true, true, false}, ""},
                      PointerCase{"held, not pressed", {{600, 300}, false, true, false}, ""},
                      PointerCase{"released inside", {{600, 300}, false, false, true}, ""}));

TEST_F(ImmediateButton, APointerPressLastsOneFrameAndGoesToTheFirstDrawn) {
    probe.draw = [this](ui::Gui& gui) {
        std::string hit;
        if (gui.Button({0, 0, 100, 100}, "A"))
            hit += "A";
        if (gui.Button({0, 0, 100, 100}, "B"))
            hit += "B";
        pressed.push_back(hit);
    };
    ui.SetPointer({{50, 50}, true, true, false});
    RunFrames(2);
    EXPECT_EQ(pressed, (std::vector<std::string>{"A", ""}));
}

TEST_F(ImmediateButton, PressByLabelAnswersOnlyTheNextPass) {
    DrawGameOver();
    ui.PressImmediate("Quit Game");
    RunFrames(2);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Quit Game", ""}));
}

TEST_F(ImmediateButton, PressByLabelNotDrawnIsDroppedWithALogLine) {
    DrawGameOver();
    ui.PressImmediate("Continue");
    RunFrames(1);
    EXPECT_TRUE(e.log().Contains("Continue"));
    probe.draw = [this](ui::Gui& gui) { pressed.push_back(gui.Button({}, "Continue") ? "C" : ""); };
    RunFrames(1);
    EXPECT_EQ(pressed.back(), "") << "the request died with the pass it missed";
}

TEST_F(ImmediateButton, ClickFallsBackToAButtonOfTheLastPass) {
    DrawGameOver();
    RunFrames(1);
    EXPECT_EQ(ui.Click("Retry"), ui::ClickTarget::ImmediateButton);
    RunFrames(1);
    EXPECT_EQ(pressed.back(), "Retry");
    EXPECT_EQ(ui.Click("Resume"), ui::ClickTarget::None);
}

TEST_F(ImmediateButton, WidgetButtonWithTheLabelWinsOverImmediateOne) {
    DrawGameOver();
    RunFrames(1);
    int widgetClicks = 0;
    auto& retry = e.CreateObject("Retry").AddComponent<ui::Button>();
    retry.onClick.AddListener(ui::kNoOwner, [&] { ++widgetClicks; });
    EXPECT_EQ(ui.Click("Retry"), ui::ClickTarget::Button);
    RunFrames(1);
    EXPECT_EQ(widgetClicks, 1);
    EXPECT_EQ(pressed.back(), "");
}

using DrawRecord = GuiFixture;

TEST_F(DrawRecord, HoldsExactlyTheLastPass) {
    int passes = 0;
    probe.draw = [&](ui::Gui& gui) {
        ++passes;
        gui.Label({1, 2, 3, 4}, "pass " + std::to_string(passes), {20, {1, 0, 0, 1}});
        if (passes == 1)
            gui.DrawTexture({0, 0, 320, 282}, "tip");
    };
    RunFrames(1);
    ASSERT_EQ(ui.drawn().size(), 2u);
    EXPECT_EQ(ui.drawn()[1].kind, ui::DrawCommand::Kind::Texture);
    EXPECT_EQ(ui.drawn()[1].text, "tip");

    RunFrames(1);
    ASSERT_EQ(ui.drawn().size(), 1u);
    const ui::DrawCommand& label = ui.drawn()[0];
    EXPECT_EQ(label.kind, ui::DrawCommand::Kind::Label);
    EXPECT_EQ(label.text, "pass 2");
    EXPECT_EQ(label.rect, (engine::Rect{1, 2, 3, 4}));
    EXPECT_EQ(label.style.fontSize, 20);

    probe.gameObject().SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(ui.drawn().empty()) << "nothing drawn, nothing kept";
}

TEST_F(DrawRecord, ButtonRecordsWhetherItWasPressed) {
    DrawGameOver();
    ui.PressImmediate("Retry");
    RunFrames(1);
    ASSERT_EQ(ui.drawn().size(), 3u);
    EXPECT_TRUE(ui.drawn()[1].pressed);
    EXPECT_FALSE(ui.drawn()[2].pressed);
}

TEST_F(DrawRecord, CallsOutsideAPassAreLoggedAndIgnored) {
    DrawGameOver();
    ui.PressImmediate("Retry");
    EXPECT_FALSE(ui.gui().Button({0, 0, 100, 100}, "Retry"));
    EXPECT_TRUE(e.log().Contains("outside a drawing pass"));
    EXPECT_TRUE(ui.drawn().empty());
    RunFrames(1);
    EXPECT_EQ(pressed.back(), "Retry") << "the stray call did not use up the request";
}

TEST_F(DrawRecord, RectangleThatIsNotANumberIsDrawnWithZeroAndReportedOnce) {
    probe.draw = [](ui::Gui& gui) {
        const float width = 100.0f * 0.0f / 0.0f;  // a bar of a zero maximum
        gui.DrawTexture({10, 20, width, 8}, "hpBar");
    };
    RunFrames(2);
    ASSERT_EQ(ui.drawn().size(), 1u);
    EXPECT_EQ(ui.drawn()[0].rect, (engine::Rect{10, 20, 0, 8}));
    int reports = 0;
    for (const auto& line : e.log().Lines())
        reports += line.text.find("hpBar") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(DrawRecord, RestartForgetsRequestsAndRecord) {
    DrawGameOver();
    RunFrames(1);
    ui.PressImmediate("Retry");
    ui.Restart();
    EXPECT_TRUE(ui.drawn().empty());
    RunFrames(1);
    EXPECT_EQ(pressed.back(), "");
}

}  // namespace
