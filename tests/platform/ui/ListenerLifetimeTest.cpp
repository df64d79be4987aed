// A listener dies with the component that added it, also when the widget outlives it. Under
// the address sanitizer a call that should not happen touches freed memory and fails loudly.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace {

// Listens to the surviving overlay's Close button and Sound toggle from a scene of its own;
// its listeners touch its own members, as a behaviour's do.
class OverlayListener final : public engine::Component {
public:
    explicit OverlayListener(int& heard) : heard_(heard) {}
    void Start() override {
        // Both lambdas capture this, so the component is passed as their owner and they are
        // dropped along with it.
        engine()
            .Find("/Overlay/Close")
            ->GetComponent<ui::Button>()
            ->onClick.AddListener(*this, [this] { heard_ = ++presses_; });
        // Adds 10 for on and 100 for off, so the total tells which events came: one press of Close
        // and then switching on gives 11.
        engine()
            .Find("/Overlay/Sound")
            ->GetComponent<ui::Toggle>()
            ->onValueChanged.AddListener(*this,
                                         [this](bool on) { heard_ = presses_ += on ? 10 : 100; });
    }

private:
    // Refers to the fixture's counter, which outlives the component, so the result can still be
    // read once the scene is gone.
    int& heard_;
    int presses_ = 0;
};

// An overlay canvas that survives scene loads, with a Close button and a Sound toggle; the
// scene "Shop" listens to them, the scene "Field" does not.
class SurvivingOverlay : public SceneTest {
protected:
    ui::Ui& ui = e.AddSubsystem<ui::Ui>(e);
    int heard = 0;
    engine::GameObject& overlay = e.CreateObject("Overlay");
    ui::Button& close = e.CreateObject("Close", &overlay.transform()).AddComponent<ui::Button>();
    ui::Toggle& sound = e.CreateObject("Sound", &overlay.transform()).AddComponent<ui::Toggle>();

    SurvivingOverlay() {
        overlay.AddComponent<ui::Canvas>();
        e.DontDestroyOnLoad(overlay);
        e.RegisterScene("Shop", [this](engine::Engine& en) {
            en.CreateObject("Shopkeeper").AddComponent<OverlayListener>(heard);
        });
        e.RegisterScene("Field", [](engine::Engine& en) { en.CreateObject("Grass"); });
        e.StartIn("Shop");
        RunFrames(1);  // the listener's Start
    }
    void ClickAndRunAFrame(const char* name) {
        ASSERT_NE(ui.Click(name), ui::ClickTarget::None) << name;
        RunFrames(1);
    }
};

TEST_F(SurvivingOverlay, ButtonNeverCallsAListenerOfAReplacedScene) {
    ClickAndRunAFrame("Close");
    ASSERT_EQ(heard, 1);

    e.LoadScene("Field");
    RunFrames(1);
    ASSERT_EQ(e.Find("Shopkeeper"), nullptr) << "the listener's behaviour is freed";
    ClickAndRunAFrame("Close");
    ClickAndRunAFrame("Sound");
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(sound.isOn()) << "the toggle itself still works";
    EXPECT_EQ(close.onClick.listenerCount(), 0u);
}

TEST_F(SurvivingOverlay, EveryVisitListensOnceAndOldVisitsLeaveNothingBehind) {
    for (int visit = 0; visit < 3; ++visit) {
        e.LoadScene("Field");
        RunFrames(1);
        e.LoadScene("Shop");
        RunFrames(2);
    }
    heard = 0;
    ClickAndRunAFrame("Close");
    EXPECT_EQ(heard, 1) << "only the listener of the current visit";
    EXPECT_EQ(close.onClick.listenerCount(), 1u);
}

// What becomes of the component that added a listener, and whether the listener still hears.
struct OwnerFate {
    const char* what;
    // A plain function pointer, so the lambdas in the table must capture nothing and work on their
    // arguments alone.
    void (*arrange)(engine::Engine&, engine::GameObject& owner, engine::Component&);
    bool hears;
};

void PrintTo(const OwnerFate& f, std::ostream* os) {
    *os << f.what;
}

// Adds nothing to the base; it only gives a listener a component to belong to.
class Owner : public engine::Component {};

class ListenerOwner : public ::testing::TestWithParam<OwnerFate> {};

TEST_P(ListenerOwner, HearsWhileItsOwnerLives) {
    SceneRunner run;
    engine::Engine& e = run.e;
    auto& ui = e.AddSubsystem<ui::Ui>(e);
    auto& button = e.CreateObject("Button").AddComponent<ui::Button>();
    engine::GameObject& ownerObject = e.CreateObject("Owner");
    auto& owner = ownerObject.AddComponent<Owner>();
    int owned = 0;
    int unowned = 0;
    button.onClick.AddListener(owner, [&owned] { ++owned; });
    button.onClick.AddListener(ui::kNoOwner, [&unowned] { ++unowned; });

    GetParam().arrange(e, ownerObject, owner);
    run.RunFrames(1);
    ASSERT_TRUE(button.Press());
    run.RunFrames(1);
    EXPECT_EQ(owned, GetParam().hears ? 1 : 0);
    EXPECT_EQ(unowned, 1) << "scene wiring lives as long as the widget";
    EXPECT_EQ(button.onClick.listenerCount(), GetParam().hears ? 2u : 1u);
    (void)ui;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListenerOwner,
    ::testing::Values(
        OwnerFate{"alive", [](engine::Engine&, engine::GameObject&, engine::Component&) {}, true},
        OwnerFate{
            "disabled",
            [](engine::Engine&, engine::GameObject&, engine::Component& c) { c.SetEnabled(false); },
            true},
        OwnerFate{
            "its object inactive",
            [](engine::Engine&, engine::GameObject& o, engine::Component&) { o.SetActive(false); },
            true},
        OwnerFate{
            "destroyed",
            [](engine::Engine& e, engine::GameObject&, engine::Component& c) { e.Destroy(&c); },
            false},
        OwnerFate{
            "its object destroyed",
            [](engine::Engine& e, engine::GameObject& o, engine::Component&) { e.Destroy(&o); },
            false}));

TEST(ListenerOwner, RemoveListenersTakesOnlyThatOwnersOnes) {
    engine::Engine e;
    auto& ui = e.AddSubsystem<ui::Ui>(e);
    auto& toggle = e.CreateObject("Music").AddComponent<ui::Toggle>();
    auto& first = e.CreateObject("First").AddComponent<Owner>();
    auto& second = e.CreateObject("Second").AddComponent<Owner>();
    std::string heard;
    toggle.onValueChanged.AddListener(first, [&](bool) { heard += '1'; });
    toggle.onValueChanged.AddListener(second, [&](bool) { heard += '2'; });
    // The first owner now has listeners on both sides of the second's, so the removal must take 1
    // and 3 and leave the 2 between them.
    toggle.onValueChanged.AddListener(first, [&](bool) { heard += '3'; });
    toggle.onValueChanged.RemoveListeners(first);
    // The listeners are called within SetIsOn, so heard can be checked without running a frame.
    toggle.SetIsOn(true);
    EXPECT_EQ(heard, "2");
    (void)ui;
}

}  // namespace
