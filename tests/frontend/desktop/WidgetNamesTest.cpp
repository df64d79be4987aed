// The names a recording writes for a pressed widget: the shortest path by which the script
// player's click (buttons before toggles) or type finds that very widget.
#include <gtest/gtest.h>

#include "frontend/desktop/WidgetNames.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace frontend::desktop::testing {
namespace {

class WidgetNames : public SceneTest {
protected:
    ui::Ui& widgets = e.AddSubsystem<ui::Ui>(e);
    engine::GameObject& canvas = e.CreateObject("Canvas");

    WidgetNames() { canvas.AddComponent<ui::Canvas>(); }

    template <typename T>
    T& Add(const char* name, engine::GameObject& parent) {
        return e.CreateObject(name, &parent.transform()).template AddComponent<T>();
    }
    engine::GameObject& Panel(const char* name, engine::GameObject& parent) {
        return e.CreateObject(name, &parent.transform());
    }
};

TEST_F(WidgetNames, AWidgetAloneGoesByItsName) {
    const auto& ok = Add<ui::Button>("Ok", canvas);
    EXPECT_EQ(ClickName(widgets, ok), "Ok");
}

TEST_F(WidgetNames, ANamesakeThatCameOnLaterGoesByItsParentToo) {
    const auto& first = Add<ui::Button>("Close", Panel("Shop", canvas));
    const auto& second = Add<ui::Button>("Close", Panel("Pause", canvas));
    EXPECT_EQ(ClickName(widgets, first), "Close");
    EXPECT_EQ(ClickName(widgets, second), "Pause/Close");
}

// A hidden or locked namesake is not what a click presses, so it does not get in the way.
TEST_F(WidgetNames, NamesakesThatCannotBePressedDoNotCount) {
    auto& locked = Add<ui::Button>("Go", canvas);
    locked.interactable = false;
    const auto& go = Add<ui::Button>("Go", Panel("Map", canvas));
    EXPECT_EQ(ClickName(widgets, go), "Go");
}

TEST_F(WidgetNames, AToggleWithAButtonsNameGoesByALongerPath) {
    Add<ui::Button>("Music", canvas);
    const auto& toggle = Add<ui::Toggle>("Music", Panel("Settings", canvas));
    EXPECT_EQ(ClickName(widgets, toggle), "Settings/Music");
}

TEST_F(WidgetNames, TwinsAllTheWayUpHaveNoName) {
    engine::GameObject& other = e.CreateObject("Canvas");
    other.AddComponent<ui::Canvas>();
    Add<ui::Button>("Ok", canvas);
    const auto& twin = Add<ui::Button>("Ok", other);
    EXPECT_EQ(ClickName(widgets, twin), std::nullopt);
}

TEST_F(WidgetNames, AFieldGoesByTheNameTypeFindsItBy) {
    Add<ui::InputField>("Name", Panel("Login", canvas));
    const auto& field = Add<ui::InputField>("Name", Panel("Profile", canvas));
    EXPECT_EQ(FieldName(widgets, field), "Profile/Name");
}

}  // namespace
}  // namespace frontend::desktop::testing
