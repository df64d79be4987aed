// Widget visibility (canvas and hierarchy), pressing, and the widgets' own listeners.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace {

// Canvas "Root" > "Panel" > "Leaf" (a button on the leaf), with one thing switched off.
struct Tree {
    // The members below initialise from e in declaration order, so it has to stay first. It is
    // also destroyed last, after the references to the objects made through it.
    engine::Engine e;
    ui::Ui& ui = e.AddSubsystem<ui::Ui>(e);
    engine::GameObject& root = e.CreateObject("Root");
    ui::Canvas& rootCanvas = root.AddComponent<ui::Canvas>();
    engine::GameObject& panel = e.CreateObject("Panel", &root.transform());
    engine::GameObject& leaf = e.CreateObject("Leaf", &panel.transform());
    ui::Button& button = leaf.AddComponent<ui::Button>();
    int clicks = 0;
    Tree() {
        // The lambda holds this, so a Tree has to stay where it was built; the tests keep it as a
        // local.
        button.onClick.AddListener(ui::kNoOwner, [this] { ++clicks; });
    }
};

// The visible field is the expected answer to three questions: what visible() says, whether
// Press() accepts, and whether a click arrives.
struct VisibilityCase {
    const char* what;
    // This is a plain function pointer, so a row can pass only a lambda without captures and has
    // to reach the objects through the Tree argument.
    void (*arrange)(Tree&);
    bool visible;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VisibilityCase. Without it a failure would show the row's raw bytes instead of its description.
void PrintTo(const VisibilityCase& c, std::ostream* os) {
    *os << c.what;
}

class WidgetVisibility : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(WidgetVisibility, FollowsHierarchyAndCanvasesAndDecidesWhetherPressWorks) {
    Tree t;
    GetParam().arrange(t);
    EXPECT_EQ(t.button.visible(), GetParam().visible);
    EXPECT_EQ(t.button.Press(), GetParam().visible);
    // An accepted press waits until this call; without it clicks would still be 0 in the visible
    // rows.
    t.ui.DeliverEvents();
    EXPECT_EQ(t.clicks, GetParam().visible ? 1 : 0);
}

// Every row gets a fresh Tree. One disabled canvas on the leaf or above it is enough to hide the
// button, even beside an enabled one: in the row with a second canvas on the root, rootCanvas
// itself stays on.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetVisibility,
    ::testing::Values(
        VisibilityCase{"everything on", [](Tree&) {}, true},
        VisibilityCase{"root canvas disabled",
                       [](Tree& tree) { tree.rootCanvas.SetEnabled(false); }, false},
        VisibilityCase{"inner canvas disabled",
                       [](Tree& tree) { tree.panel.AddComponent<ui::Canvas>().SetEnabled(false); },
                       false},
        VisibilityCase{"canvas on its own object disabled",
                       [](Tree& tree) { tree.leaf.AddComponent<ui::Canvas>().SetEnabled(false); },
                       false},
        VisibilityCase{"second canvas on root disabled",
                       [](Tree& tree) { tree.root.AddComponent<ui::Canvas>().SetEnabled(false); },
                       false},
        VisibilityCase{"parent inactive", [](Tree& tree) { tree.panel.SetActive(false); }, false},
        VisibilityCase{"own object inactive", [](Tree& tree) { tree.leaf.SetActive(false); },
                       false},
        VisibilityCase{"component disabled", [](Tree& tree) { tree.button.SetEnabled(false); },
                       false},
        VisibilityCase{"canvas disabled then enabled again",
                       [](Tree& tree) {
                           tree.rootCanvas.SetEnabled(false);
                           tree.rootCanvas.SetEnabled(true);
                       },
                       true}),
    [](const auto& testCase) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique. "root canvas disabled" becomes "root_canvas_disabled", so two descriptions must
        // not differ in punctuation alone.
        std::string name = testCase.param.what;
        for (char& c : name) {
            // The cast matters because std::isalnum is undefined for a negative char other than
            // EOF.
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

TEST(ButtonPress, NotInteractableCallsNothingAndListenersRunInOrder) {
    Tree t;
    std::vector<int> order;
    // Tree has already added its click counter, so these are the second and third listeners on the
    // button.
    t.button.onClick.AddListener(ui::kNoOwner, [&] { order.push_back(1); });
    t.button.onClick.AddListener(ui::kNoOwner, [&] { order.push_back(2); });
    t.button.interactable = false;
    EXPECT_FALSE(t.button.Press());
    // Delivering here shows that the refused press left nothing queued, not merely that it
    // returned false.
    t.ui.DeliverEvents();
    EXPECT_TRUE(order.empty());
    t.button.interactable = true;
    EXPECT_TRUE(t.button.Press());
    EXPECT_TRUE(order.empty()) << "heard at the delivery point, not at once";
    t.ui.DeliverEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Two presses were made and one was accepted, so the counter stands at 1.
    EXPECT_EQ(t.clicks, 1);
}

TEST(ButtonPress, ListenerMayAddListenersOrDestroyTheButtonWhileRunning) {
    Tree t;
    int added = 0;
    t.button.onClick.AddListener(ui::kNoOwner, [&] {
        // The inner lambda outlives this call, but what it refers to are the test's own locals,
        // which last until the end of the test.
        t.button.onClick.AddListener(ui::kNoOwner, [&] { ++added; });
        // The button is destroyed from inside its own listener. The object is still readable after
        // delivery and is gone after the next frame.
        t.e.Destroy(&t.leaf);
    });
    EXPECT_TRUE(t.button.Press());
    t.ui.DeliverEvents();
    EXPECT_EQ(added, 0) << "a listener added during a press is not called by that press";
    // The three are Tree's counter, the listener above and the one it added while running. This
    // must be read before the frame below, which removes the button.
    EXPECT_EQ(t.button.onClick.listenerCount(), 3u);
    t.e.Frame(1.0f / 60);
    EXPECT_EQ(t.e.Find("Leaf"), nullptr);
}

// Events wait for the Ui's delivery point; an engine without a Ui has none.
TEST(ButtonPress, WithoutAWidgetSubsystemIsLoggedAndRefused) {
    engine::Engine e;
    auto& button = e.CreateObject("Lonely").AddComponent<ui::Button>();
    int clicks = 0;
    button.onClick.AddListener(ui::kNoOwner, [&] { ++clicks; });
    EXPECT_FALSE(button.Press());
    // The frame gives a wrongly queued press its chance to arrive before clicks is checked.
    e.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(e.log().Contains("Lonely"));
}

TEST(TogglePress, FlipsAndTellsListenersOnlyAboutChanges) {
    engine::Engine e;
    auto& ui = e.AddSubsystem<ui::Ui>(e);
    // The argument is the starting state, so the first press turns the toggle off.
    auto& toggle = e.CreateObject("Music").AddComponent<ui::Toggle>(true);
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener(ui::kNoOwner, [&](bool on) { heard.push_back(on); });

    EXPECT_TRUE(toggle.Press());
    EXPECT_TRUE(toggle.isOn()) << "the press flips it at the delivery point";
    ui.DeliverEvents();
    EXPECT_FALSE(toggle.isOn());
    toggle.SetIsOn(false);  // same value: no news
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.isOn());
    // The press reports false, SetIsOn(false) changes nothing, SetIsOn(true) reports true, and the
    // last setter changes the state silently.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    toggle.interactable = false;
    EXPECT_FALSE(toggle.Press());
    toggle.interactable = true;
    toggle.gameObject().SetActive(false);
    EXPECT_FALSE(toggle.Press());
    // Had either refused press been queued, the toggle would now flip to on and heard would grow
    // to three entries.
    ui.DeliverEvents();
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(heard.size(), 2u);
}

TEST(InputFieldType, ChangesTextThenConfirmsIt) {
    engine::Engine e;
    auto& ui = e.AddSubsystem<ui::Ui>(e);
    auto& field = e.CreateObject("NameField").AddComponent<ui::InputField>();
    // Both listeners write to one journal, so the test can check the order between the two events
    // as well as their number.
    std::vector<std::string> journal;
    field.onValueChanged.AddListener(
        ui::kNoOwner, [&](const std::string& s) { journal.push_back("value " + s); });
    field.onEndEdit.AddListener(ui::kNoOwner,
                                [&](const std::string& s) { journal.push_back("end " + s); });

    EXPECT_TRUE(field.Type("Star"));
    EXPECT_EQ(field.text(), "") << "typed at the delivery point";
    ui.DeliverEvents();
    EXPECT_EQ(field.text(), "Star");
    EXPECT_TRUE(field.Type("Star"));  // same text: confirmed again, but no change
    ui.DeliverEvents();
    field.SetTextWithoutNotify("Quiet");
    field.SetText("");
    // The first Type gives a value and an end entry, the second only an end. "Quiet" leaves no
    // entry, and SetText reports the value without ending an edit.
    EXPECT_EQ(journal, (std::vector<std::string>{"value Star", "end Star", "end Star", "value "}));
}

TEST(InputFieldType, RefusedWhenNotOperable) {
    engine::Engine e;
    auto& ui = e.AddSubsystem<ui::Ui>(e);
    auto& canvasObject = e.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<ui::Canvas>();
    auto& field =
        e.CreateObject("NameField", &canvasObject.transform()).AddComponent<ui::InputField>();
    int calls = 0;
    field.onEndEdit.AddListener(ui::kNoOwner, [&](const std::string&) { ++calls; });
    canvas.SetEnabled(false);
    EXPECT_FALSE(field.Type("x"));
    // The canvas is switched back on so that the next refusal can come from interactable alone.
    canvas.SetEnabled(true);
    field.interactable = false;
    EXPECT_FALSE(field.Type("x"));
    ui.DeliverEvents();
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(calls, 0);
}

TEST(ImageFill, ClampsToUnitRangeAndKeepsValueOnNaN) {
    engine::Engine e;
    auto& image = e.CreateObject("healthImage").AddComponent<ui::Image>("bar");
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(0.25f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    image.SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
    image.SetFillAmount(3.0f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    // Half is neither end of the range, so a NaN that was clamped to 0 or 1 would show up in the
    // check below.
    image.SetFillAmount(0.5f);
    image.SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);
    EXPECT_TRUE(e.log().Contains("healthImage"));
}

}  // namespace
