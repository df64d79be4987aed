// The Ui subsystem: look-ups by name and label, the script player's calls, pointer routing.
#include "ui/Ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace {

// Sets up one canvas and helpers that add widgets to it, whose listeners write to a shared
// journal, so the order and number of events can be compared as a list. Clicks, pointer presses on
// buttons and typed text only queue their events, which reach the journal when DeliverEvents is
// called. Look-ups answer at once from the current state. PointerProbe is different: it is told of
// downs, drags and releases inside SetPointer itself, so its entries appear without a delivery.
class UiFixture : public ::testing::Test {
protected:
    engine::Engine e;
    ui::Ui& ui = e.AddSubsystem<ui::Ui>(e);
    engine::GameObject& canvasObject = e.CreateObject("Canvas");
    ui::Canvas& canvas = canvasObject.AddComponent<ui::Canvas>();
    std::vector<std::string> journal;

    // A button object under the canvas with a child text as its label.
    ui::Button& AddButton(const std::string& name, const std::string& label,
                          engine::Rect rect = {}) {
        auto& object = e.CreateObject(name, &canvasObject.transform());
        auto& button = object.AddComponent<ui::Button>();
        // Left empty by tests that go by name or label; pointer tests need a real one.
        button.rect = rect;
        // The label sits on a child object, so a button's name and its label can differ.
        e.CreateObject(name + "Text", &object.transform()).AddComponent<ui::Text>(label);
        // Copies the name, as the parameter no longer exists when the listener runs.
        button.onClick.AddListener(ui::kNoOwner, [this, name] { journal.push_back(name); });
        return button;
    }
    ui::Toggle& AddToggle(const std::string& name, const std::string& label) {
        auto& object = e.CreateObject(name, &canvasObject.transform());
        auto& toggle = object.AddComponent<ui::Toggle>();
        // Here the label is on the toggle's own object, unlike a button's, so both places a label
        // can sit are covered.
        object.AddComponent<ui::Text>(label);
        toggle.onValueChanged.AddListener(ui::kNoOwner, [this, name](bool on) {
            journal.push_back(name + (on ? " on" : " off"));
        });
        return toggle;
    }
};

using UiLookup = UiFixture;

TEST_F(UiLookup, ByNameAndByLabelFindDifferentThings) {
    AddButton("PlayButton", "Play");
    // Its name equals the label of the button before it, so a look-up that mixed the two up would
    // return the wrong one.
    AddButton("Play", "Start");
    EXPECT_EQ(ui.FindByName<ui::Button>("PlayButton")->gameObject().name(), "PlayButton");
    EXPECT_EQ(ui.FindByLabel<ui::Button>("Play")->gameObject().name(), "PlayButton");
    EXPECT_EQ(ui.FindByName<ui::Button>("Play")->gameObject().name(), "Play");
    EXPECT_EQ(ui.FindByLabel<ui::Button>("Start")->gameObject().name(), "Play");
    EXPECT_EQ(ui.FindByName<ui::Toggle>("Play"), nullptr) << "type matters";
    EXPECT_EQ(ui::Ui::LabelOf(ui.FindByName<ui::Button>("Play")->gameObject()), "Start");
}

// Two panels with a button of the same name: a path tells them apart.
TEST_F(UiLookup, PathOfAncestorsPicksOneOfTwoSameNamedButtons) {
    auto& panel = e.CreateObject("Shop", &canvasObject.transform());
    auto& back = e.CreateObject("Back", &panel.transform()).AddComponent<ui::Button>();
    // Sits directly under Canvas, so Canvas/Back means this button. A path may begin below the
    // root, as Shop/Back does, but may not skip a parent in between.
    AddButton("Back", "Back");
    EXPECT_EQ(ui.FindByName<ui::Button>("Canvas/Shop/Back"), &back);
    EXPECT_EQ(ui.FindByName<ui::Button>("Shop/Back"), &back);
    EXPECT_NE(ui.FindByName<ui::Button>("Canvas/Back"), &back);
    EXPECT_NE(ui.FindByName<ui::Button>("Canvas/Back"), nullptr);
    EXPECT_EQ(ui.FindByName<ui::Button>("Other/Back"), nullptr);
    EXPECT_EQ(ui.FindByName<ui::Button>("Canvas/Shop/Back/"), nullptr) << "an empty last name";
    EXPECT_EQ(ui.Click("Shop/Back"), ui::ClickTarget::Button);
}

TEST_F(UiLookup, HiddenWidgetsOnlyWhenAskedFor) {
    auto& button = AddButton("Exit", "Quit");
    // Hides the button through its canvas, and further down through its own object. Either way a
    // plain look-up must miss it while Scope::Any still finds it.
    canvas.SetEnabled(false);
    EXPECT_EQ(ui.FindByName<ui::Button>("Exit"), nullptr);
    EXPECT_EQ(ui.FindByLabel<ui::Button>("Quit"), nullptr);
    EXPECT_EQ(ui.FindByName<ui::Button>("Exit", ui::Scope::Any), &button);
    canvas.SetEnabled(true);
    button.gameObject().SetActive(false);
    EXPECT_EQ(ui.FindByName<ui::Button>("Exit"), nullptr);
    EXPECT_EQ(ui.FindByLabel<ui::Button>("Quit", ui::Scope::Any), &button)
        << "the label of an inactive button still reads";
}

TEST_F(UiLookup, SameNameTwiceGivesTheVisibleOne) {
    // Made first so that it comes earlier in draw order, which is why Scope::Any returns it
    // although it is inactive.
    auto& hidden = AddButton("OK", "OK");
    auto& shown = AddButton("OK", "OK");
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(ui.FindByName<ui::Button>("OK"), &shown);
    EXPECT_EQ(ui.FindByName<ui::Button>("OK", ui::Scope::Any), &hidden) << "draw order first";
}

// Visible look-ups read the registry of widgets that are on, in the order they came on.
using UiRegistry = UiFixture;

TEST_F(UiRegistry, WidgetsAreFoundWhileOnInTheOrderTheyCameOn) {
    auto& first = AddButton("OK", "first");
    auto& second = AddButton("OK", "second");
    EXPECT_EQ(ui.FindByName<ui::Button>("OK"), &first);
    // Going off and on again moves first behind second in the registry. Its place in the
    // hierarchy, which Scope::Any follows, does not change.
    first.SetEnabled(false);
    EXPECT_EQ(ui.FindByName<ui::Button>("OK"), &second);
    first.SetEnabled(true);
    EXPECT_EQ(ui.FindByName<ui::Button>("OK"), &second) << "first came on again after second";
    EXPECT_EQ(ui.FindByName<ui::Button>("OK", ui::Scope::Any), &first) << "draw order";
    e.Destroy(&second.gameObject());
    // The frame carries out the destruction, after which first is the only button left.
    e.Frame(1.0f / 60);
    EXPECT_EQ(ui.FindByName<ui::Button>("OK"), &first);
    EXPECT_EQ(ui.All<ui::Button>().size(), 1u);
}

TEST_F(UiRegistry, AWidgetJoinsWhenItsObjectComesOnAndShowsWithItsCanvas) {
    auto& panel = e.CreateObject("Panel", &canvasObject.transform());
    // Switched off before the field is added, so the field is not on when created and has to join
    // later, when the panel comes on.
    panel.SetActive(false);
    auto& field = e.CreateObject("Name", &panel.transform()).AddComponent<ui::InputField>();
    EXPECT_FALSE(ui.TypeInto("Name", "x"));
    panel.SetActive(true);
    canvas.SetEnabled(false);
    EXPECT_FALSE(ui.TypeInto("Name", "x")) << "on, but hidden under its canvas";
    canvas.SetEnabled(true);
    EXPECT_TRUE(ui.TypeInto("Panel/Name", "Bay"));
    ui.DeliverEvents();
    EXPECT_EQ(field.text(), "Bay");
}

using UiClick = UiFixture;

TEST_F(UiClick, PressesByNameBeforeLabelAndSkipsWhatCannotBePressed) {
    auto& named = AddButton("Next", "Continue");
    // Its label equals the first button's name. Both match a click on Next, and the name is tried
    // first.
    AddButton("NextLevel", "Next");
    EXPECT_EQ(ui.Click("Next"), ui::ClickTarget::Button);
    ui.DeliverEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"Next"}));

    named.interactable = false;
    EXPECT_EQ(ui.Click("Next"), ui::ClickTarget::Button) << "falls through to the label";
    ui.DeliverEvents();
    EXPECT_EQ(journal.back(), "NextLevel");
    // Continue is the label of the button that was just made non-interactable, so nothing can be
    // pressed and the journal stays at two entries.
    EXPECT_EQ(ui.Click("Continue"), ui::ClickTarget::None);
    ui.DeliverEvents();
    EXPECT_TRUE(e.log().Contains("Continue"));
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(UiClick, TogglesByNameOrLabel) {
    AddToggle("gameMusic", "Music");
    EXPECT_EQ(ui.Click("gameMusic"), ui::ClickTarget::Toggle);
    // Both clicks come before the delivery, yet each event keeps the value of its own click: on,
    // then off.
    EXPECT_EQ(ui.Click("Music"), ui::ClickTarget::Toggle);
    ui.DeliverEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"gameMusic on", "gameMusic off"}));
}

TEST_F(UiClick, NothingUnderDisabledCanvasOrInactiveParent) {
    AddButton("Home", "Home");
    canvas.SetEnabled(false);
    EXPECT_EQ(ui.Click("Home"), ui::ClickTarget::None);
    // Enabled again so that the inactive object alone has to stop the second click.
    canvas.SetEnabled(true);
    canvasObject.SetActive(false);
    EXPECT_EQ(ui.Click("Home"), ui::ClickTarget::None);
    ui.DeliverEvents();
    EXPECT_TRUE(journal.empty());
}

using UiScriptCalls = UiFixture;

TEST_F(UiScriptCalls, TypeIntoFiresFieldListenersOrReportsMissingField) {
    auto& field =
        e.CreateObject("NameField", &canvasObject.transform()).AddComponent<ui::InputField>();
    // Typing once must give one end of editing, carrying the whole text.
    field.onEndEdit.AddListener(ui::kNoOwner,
                                [&](const std::string& s) { journal.push_back("end " + s); });
    EXPECT_TRUE(ui.TypeInto("NameField", "Daisy"));
    ui.DeliverEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"end Daisy"}));
    EXPECT_FALSE(ui.TypeInto("NoSuchField", "x"));
    EXPECT_TRUE(e.log().Contains("NoSuchField"));
}

TEST_F(UiScriptCalls, ReadTextFromTextFieldOrLabelBelow) {
    e.CreateObject("coins", &canvasObject.transform()).AddComponent<ui::Text>("250");
    e.CreateObject("NameField", &canvasObject.transform())
        .AddComponent<ui::InputField>()
        .SetTextWithoutNotify("Daisy");
    AddButton("Play", "Let's go");
    // Three sources in turn: a text on the object itself, the content of a field, and for the
    // button the text on its child.
    EXPECT_EQ(ui.ReadText("coins"), "250");
    EXPECT_EQ(ui.ReadText("NameField"), "Daisy");
    EXPECT_EQ(ui.ReadText("Play"), "Let's go");
    EXPECT_EQ(ui.ReadText("nothing"), std::nullopt);
    canvas.SetEnabled(false);
    // A hidden text reads as no value, not as an empty string.
    EXPECT_EQ(ui.ReadText("coins"), std::nullopt);
    EXPECT_EQ(ui.ReadText("coins", ui::Scope::Any), "250");
}

TEST_F(UiScriptCalls, RectOfFirstWidgetOnTheObject) {
    AddButton("Pause", "II", {10, 20, 30, 40});
    EXPECT_EQ(ui.RectOf("Pause"), (engine::Rect{10, 20, 30, 40}));
    EXPECT_EQ(ui.RectOf("Nope"), std::nullopt);
}

// Records what the pointer does to it.
class PointerProbe : public ui::Widget {
public:
    // Points at the fixture's journal and must be set before the first pointer event, since Note
    // writes through it.
    std::vector<std::string>* journal = nullptr;
    // Lets the press be routed to this widget.
    bool takesPointer() const override { return true; }
    void OnPointerDown(engine::Vec2 p) override { Note("down", p); }
    void OnPointerDrag(engine::Vec2 p) override { Note("drag", p); }
    void OnPointerUp(engine::Vec2 p) override { Note("up", p); }

private:
    // Keeps only x, cut to a whole number, so a drag to (40, 5) is noted as "drag 40".
    void Note(const char* what, engine::Vec2 p) {
        journal->push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)));
    }
};

using UiPointer = UiFixture;

TEST_F(UiPointer, PressInsideRectPressesOutsideDoesNot) {
    AddButton("Play", "Play", {100, 100, 50, 20});
    // The button spans x 100 to 150 and y 100 to 120, so 99 misses by one and 125 is inside. The
    // later calls keep that inside position and differ only in the pressed flag.
    ui.SetPointer({{99, 110}, true, true, false});
    ui.DeliverEvents();
    EXPECT_TRUE(journal.empty()) << "just left of the rectangle";
    ui.SetPointer({{125, 110}, false, true, false});
    ui.DeliverEvents();
    EXPECT_TRUE(journal.empty()) << "held, not a new press";
    ui.SetPointer({{125, 110}, true, true, false});
    ui.DeliverEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"Play"}));
}

TEST_F(UiPointer, TopmostTakerWinsAndTextsOrImagesDoNotBlock) {
    AddButton("Under", "Under", {0, 0, 100, 100});
    // Has the same rectangle as Under, so only the draw order decides, and the later one lies on
    // top.
    AddButton("Over", "Over", {0, 0, 100, 100});
    auto& fade = e.CreateObject("Fade", &canvasObject.transform()).AddComponent<ui::Image>();
    // Covers both buttons and is drawn after them, yet must let the press through.
    fade.rect = {0, 0, 1000, 1000};
    ui.SetPointer({{50, 50}, true, true, false});
    ui.DeliverEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"Over"}));

    ui.FindByName<ui::Button>("Over")->interactable = false;
    ui.SetPointer({{50, 50}, true, true, false});
    ui.DeliverEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"Over"}))
        << "a non-interactable button on top still takes the press (and ignores it)";

    // Once inactive, Over no longer takes the press, and it reaches Under at last.
    ui.FindByName<ui::Button>("Over")->gameObject().SetActive(false);
    ui.SetPointer({{50, 50}, true, true, false});
    ui.DeliverEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(UiPointer, PressTargetGetsDragsAndReleaseWherePointerGoes) {
    auto& probe = e.CreateObject("Stick", &canvasObject.transform()).AddComponent<PointerProbe>();
    probe.journal = &journal;
    probe.rect = {0, 0, 10, 10};
    ui.SetPointer({{5, 5}, true, true, false});
    // x 40 lies outside the rectangle, which is 10 wide, but the press at 5 made the probe the
    // target, so the drag and the release still go to it. The fourth call has no button down and
    // adds nothing.
    ui.SetPointer({{40, 5}, false, true, false});
    ui.SetPointer({{60, 5}, false, false, true});
    ui.SetPointer({{70, 5}, false, false, false});
    EXPECT_EQ(journal, (std::vector<std::string>{"down 5", "drag 40", "up 60"}));
    EXPECT_EQ(ui.focused(), &probe);
    ui.SetPointer({{500, 500}, true, true, false});
    EXPECT_EQ(ui.focused(), nullptr) << "a press on nothing drops the focus";
}

TEST_F(UiPointer, EachFingerHasItsOwnPressTarget) {
    auto& probe = e.CreateObject("Stick", &canvasObject.transform()).AddComponent<PointerProbe>();
    probe.journal = &journal;
    probe.rect = {0, 0, 10, 10};
    AddButton("Jump", "Jump", {100, 0, 10, 10});
    // The last number is the finger's id. Finger 1 is listed first here, yet finger 0 is the one
    // reported as the pointer, so the id counts and not the place in the list.
    ui.SetPointers({{{5, 5}, true, true, false, 1}, {{300, 300}, false, false, false, 0}});
    ui.SetPointers({{{6, 5}, false, true, false, 1}, {{105, 5}, true, true, false, 0}});
    ui.SetPointers({{{7, 5}, false, true, false, 1}, {{105, 5}, false, false, true, 0}});
    ui.DeliverEvents();
    // Jump comes last because its click waits for DeliverEvents, while the probe's drags are
    // written at once.
    EXPECT_EQ(journal, (std::vector<std::string>{"down 5", "drag 6", "drag 7", "Jump"}))
        << "finger 0's press and release leave finger 1's target alone";
    EXPECT_EQ(ui.pointer().position, (engine::Vec2{105, 5})) << "finger 0 is the pointer";
    // A finger that is no longer listed has gone: its target lets go where it was last.
    ui.SetPointers({{{300, 300}, false, false, false, 0}});
    EXPECT_EQ(journal.back(), "up 7");
}

TEST_F(UiPointer, PressOnlyLastsTheFrameItCameIn) {
    AddButton("Play", "Play", {0, 0, 10, 10});
    ui.SetPointer({{5, 5}, true, true, false});
    e.Frame(1.0f / 60);
    // The frame clears pressed but leaves held, so a pointer that stays down is not taken for a
    // new press in the next frame.
    EXPECT_FALSE(ui.pointer().pressed);
    EXPECT_TRUE(ui.pointer().held);
}

TEST_F(UiPointer, VisibleWidgetsComeInHierarchyOrder) {
    auto& first = e.CreateObject("A", &canvasObject.transform()).AddComponent<ui::Image>();
    auto& later = e.CreateObject("B").AddComponent<ui::Image>();  // a root made after
    // Created after B but placed under A, so it comes before B: the list follows the hierarchy,
    // where creation order would give A, B, A1.
    auto& child = e.CreateObject("A1", &first.transform()).AddComponent<ui::Text>();
    auto& hidden = e.CreateObject("Hidden", &canvasObject.transform());
    hidden.AddComponent<ui::Image>();
    hidden.SetActive(false);
    // Compares the widgets by address; the inactive one must be missing.
    const std::vector<ui::Widget*> expected{&first, &child, &later};
    EXPECT_EQ(ui.VisibleWidgets(), expected);
}

}  // namespace
