// The interface painted into ImGui's draw lists: each widget and immediate-mode call inside its
// rectangle as the window shows it, at any window size; hidden widgets not at all.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "frontend/desktop/UiPainter.h"
#include "input/Input.h"
#include "input/TouchButton.h"
#include "input/VirtualJoystick.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace frontend::desktop::testing {
namespace {

// Paints widgets and immediate-mode calls with no window or GPU, then judges them by the bounds of
// the vertices left in ImGui's foreground draw list. Each test puts a component on the item under
// the canvas, and the fixture's paint helper runs an engine frame, paints it and returns the
// bounds. The parameterised suite repeats this for each kind at several window sizes, while the
// single tests compare bounds at 1280x720. This rectangle, in layout units, is the one they all
// share.
constexpr engine::Rect kRect{400, 200, 240, 80};

// Draws one immediate-mode element in every pass.
class OneCall : public engine::Component {
public:
    // Must be set before the next engine frame, since calling an empty std::function throws.
    std::function<void(ui::Gui&)> call;
    void OnGUI() override { call(engine().Get<ui::Ui>().gui()); }
};

// Starts inverted, with the minimum above the maximum, so the first vertex replaces all four
// bounds and a box that met no vertex reports itself empty. The upper bounds start at -max()
// because min() for a float is the smallest positive normal value, not the most negative one.
struct Box {
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = -std::numeric_limits<float>::max(), y1 = x1;
    bool empty() const { return x0 > x1; }
};

class UiPainterTest : public SceneTest {
protected:
    input::Input& in = e.AddSubsystem<input::Input>(e);
    ui::Ui& widgets = e.AddSubsystem<ui::Ui>(e);
    engine::GameObject& canvasObject = e.CreateObject("Canvas");
    ui::Canvas& canvas = canvasObject.AddComponent<ui::Canvas>();
    engine::GameObject& item = e.CreateObject("Item", &canvasObject.transform());

    UiPainterTest() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from reading or writing a settings file, so no state carries over between
        // runs.
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Called for its side effect of building the font atlas, which no renderer backend does
        // here; the returned pixels are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~UiPainterTest() override { ImGui::DestroyContext(); }

    // The colour of the first shape of the last paint.
    ImU32 firstColour = 0;

    // Runs a frame, paints it for a window of `size` and returns where the paint went.
    Box Paint(engine::Vec2 size, const ui::Widget* highlighted = nullptr) {
        RunFrames(1);
        ImGui::GetIO().DisplaySize = {size.x, size.y};
        ImGui::NewFrame();
        UiPainter painter(nullptr);
        painter.SetHighlighted(highlighted);
        painter.Paint(e, LayoutFit::For(size));
        Box box;
        const auto& vertices = ImGui::GetForegroundDrawList()->VtxBuffer;
        firstColour = vertices.empty() ? 0 : vertices[0].col;
        for (const ImDrawVert& v : vertices) {
            box.x0 = std::min(box.x0, v.pos.x);
            box.y0 = std::min(box.y0, v.pos.y);
            box.x1 = std::max(box.x1, v.pos.x);
            box.y1 = std::max(box.y1, v.pos.y);
        }
        ImGui::EndFrame();
        return box;
    }

    // The paint lies inside the rectangle as the window shows it (a button's drop shadow and
    // a text's may reach a few pixels past it) and covers most of it.
    void ExpectInside(const Box& box, engine::Vec2 window, float coverage) {
        ASSERT_FALSE(box.empty()) << "nothing painted";
        const engine::Rect r = LayoutFit::For(window).ToWindow(kRect);
        // The allowance scales with the layout: 8 pixels at scale 1, 6.25 at 0.78125.
        const float slack = 8 * LayoutFit::For(window).scale;
        EXPECT_GE(box.x0, r.x - slack);
        EXPECT_GE(box.y0, r.y - slack);
        EXPECT_LE(box.x1, r.x + r.width + slack);
        EXPECT_LE(box.y1, r.y + r.height + slack);
        // Only the width is held to the coverage; a paint that is too flat would still pass.
        EXPECT_GE(box.x1 - box.x0, r.width * coverage);
    }
};

struct KindCase {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    float coverage;  // the share of the rectangle's width the paint spans at least
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

// Returns a function rather than a component because the suite's values are made before any
// fixture, and so any engine object, exists.
template <typename W>
std::function<void(engine::GameObject&)> Add() {
    return [](engine::GameObject& o) { o.AddComponent<W>().rect = kRect; };
}

class UiPainterKinds : public UiPainterTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(UiPainterKinds, PaintInsideTheirRectangleAtEveryWindowSize) {
    GetParam().add(item);
    // The component is added once and repainted at each size. At 1000x800 the scale is 0.78125
    // with a bar of 118.75 above, so the rectangle lands at x 312.5, y 275 and measures 187.5 by
    // 62.5.
    for (const engine::Vec2 window : {engine::Vec2{1280, 720}, engine::Vec2{1920, 1080},
                                      engine::Vec2{1000, 800}, engine::Vec2{2000, 720}}) {
        SCOPED_TRACE(::testing::Message() << window.x << "x" << window.y);
        ExpectInside(Paint(window), window, GetParam().coverage);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, UiPainterKinds,
    ::testing::Values(
        KindCase{"Button", Add<ui::Button>(), 0.95f}, KindCase{"Toggle", Add<ui::Toggle>(), 0.1f},
        KindCase{"InputField", Add<ui::InputField>(), 0.95f},
        KindCase{"Image", Add<ui::Image>(), 0.95f},
        KindCase{"ImageWithAnIcon",
                 [](engine::GameObject& o) { o.AddComponent<ui::Image>("lock").rect = kRect; },
                 0.95f},
        KindCase{
            "Text",
            [](engine::GameObject& o) { o.AddComponent<ui::Text>("Walked 12 m").rect = kRect; },
            0.3f},
        KindCase{"Joystick", Add<input::VirtualJoystick>(), 0.3f},
        KindCase{"TouchButton", Add<input::TouchButton>(), 0.3f},
        KindCase{"ImmediateBox",
                 [](engine::GameObject& o) {
                     o.AddComponent<OneCall>().call = [](ui::Gui& g) { g.Box(kRect, "Paused"); };
                 },
                 0.95f},
        KindCase{"ImmediateLabel",
                 [](engine::GameObject& o) {
                     o.AddComponent<OneCall>().call = [](ui::Gui& g) {
                         g.Label(kRect, "Coins: 100");
                     };
                 },
                 0.3f},
        KindCase{"ImmediateButton",
                 [](engine::GameObject& o) {
                     o.AddComponent<OneCall>().call = [](ui::Gui& g) { g.Button(kRect, "Retry"); };
                 },
                 0.95f},
        KindCase{"ImmediateTexture",
                 [](engine::GameObject& o) {
                     o.AddComponent<OneCall>().call = [](ui::Gui& g) {
                         g.DrawTexture(kRect, "Logo");
                     };
                 },
                 0.95f}));

TEST_F(UiPainterTest, AnImageShowsOnlyItsFill) {
    auto& image = item.AddComponent<ui::Image>();
    image.rect = kRect;
    image.SetFillAmount(0.25f);
    const Box box = Paint({1280, 720});
    ASSERT_FALSE(box.empty());
    // A quarter of 240 is 60 pixels, as this window has scale 1.
    EXPECT_NEAR(box.x1 - box.x0, kRect.width * 0.25f, 1);
}

TEST_F(UiPainterTest, TheButtonAControllerPointsAtGetsARingAroundIt) {
    auto& button = item.AddComponent<ui::Button>();
    button.rect = kRect;
    const Box plain = Paint({1280, 720});
    const Box ringed = Paint({1280, 720}, &button);
    EXPECT_LT(ringed.x0, plain.x0 - 3);
    EXPECT_GT(ringed.x1, plain.x1 + 3);
    EXPECT_LT(ringed.y0, plain.y0 - 3);
}

TEST_F(UiPainterTest, AHeldButtonLooksHeldWhetherAFingerOrABoundKeyHoldsIt) {
    auto& run = item.AddComponent<input::TouchButton>("Run");
    run.rect = kRect;
    in.AddBinding({"Run", "LeftShift", -1});
    Paint({1280, 720});
    const ImU32 idle = firstColour;
    run.Press();
    Paint({1280, 720});
    const ImU32 fingerHeld = firstColour;
    ASSERT_NE(fingerHeld, idle);
    run.Release();
    Paint({1280, 720});
    EXPECT_EQ(firstColour, idle);
    in.QueueKeyDown("LeftShift");
    Paint({1280, 720});
    EXPECT_EQ(firstColour, fingerHeld) << "Shift lights the run button";
    in.QueueKeyUp("LeftShift");
    Paint({1280, 720});
    Paint({1280, 720});
    EXPECT_EQ(firstColour, idle);
}

TEST_F(UiPainterTest, HiddenWidgetsPaintNothing) {
    item.AddComponent<ui::Button>().rect = kRect;
    // The item itself stays active here, so the canvas alone has to hide it.
    canvas.SetEnabled(false);
    EXPECT_TRUE(Paint({1280, 720}).empty());
    // Without this the second check would pass because of the canvas, whatever the item's own
    // state did.
    canvas.SetEnabled(true);
    item.SetActive(false);
    EXPECT_TRUE(Paint({1280, 720}).empty());
}

TEST_F(UiPainterTest, ALongTextShrinksToItsRectangle) {
    // Parentheses matter: braces would make a string of two characters instead of 80. Fitting 240
    // pixels leaves about 3 for each letter, and there is no space to wrap at.
    item.AddComponent<ui::Text>(std::string(80, 'W')).rect = kRect;
    const Box box = Paint({1280, 720});
    ASSERT_FALSE(box.empty());
    EXPECT_LE(box.x1 - box.x0, kRect.width + 4);
}

}  // namespace
}  // namespace frontend::desktop::testing
