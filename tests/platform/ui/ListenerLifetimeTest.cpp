// A listener dies with the component that added it, also when the widget outlives it.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Ui.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Listens to the surviving overlay's Close button from a scene of its own.
class CloseListener final : public engine::Component {
public:
    explicit CloseListener(int& heard) : heard_(heard) {}
    void Start() override {
        auto* close = engine().Find("Overlay/Close")->GetComponent<ui::Button>();
        close->onClick.AddListener(*this, [this] { heard_ = ++presses_; });
    }

private:
    int& heard_;
    int presses_ = 0;
};

TEST(ListenerLifetime, SurvivingButtonNeverCallsAListenerOfAReplacedScene) {
    engine::Engine e;
    auto& ui = e.AddSubsystem<ui::Ui>(e);
    int heard = 0;
    engine::GameObject& overlay = e.CreateObject("Overlay");
    overlay.AddComponent<ui::Canvas>();
    e.DontDestroyOnLoad(overlay);
    e.CreateObject("Close", &overlay.transform()).AddComponent<ui::Button>();
    e.RegisterScene("Shop", [&heard](engine::Engine& en) {
        en.CreateObject("Shopkeeper").AddComponent<CloseListener>(heard);
    });
    e.RegisterScene("Field", [](engine::Engine& en) { en.CreateObject("Grass"); });
    e.StartIn("Shop");
    e.Frame(kFrame);
    ASSERT_EQ(ui.Click("Close"), ui::ClickTarget::Button);
    e.Frame(kFrame);
    ASSERT_EQ(heard, 1);

    e.LoadScene("Field");
    e.Frame(kFrame);
    ASSERT_EQ(e.Find("Shopkeeper"), nullptr);
    ASSERT_EQ(ui.Click("Close"), ui::ClickTarget::Button);
    e.Frame(kFrame);
    EXPECT_EQ(heard, 1);
}

}  // namespace
