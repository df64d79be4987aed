// The level HUD as the game builds it, on every level of both modes: none of its widgets lies
// where a banner view may show (the top banner at the top centre, the native-style banner at
// the left), so no banner covers the clock, a counter or a button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/BannerPlaces.h"
#include "content/LevelTable.h"
#include "engine/Engine.h"
#include "support/WorldLevelFixture.h"
#include "ui/Button.h"
#include "ui/Ui.h"
#include "ui/Widget.h"

namespace content::testing {
namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

struct HudCase {
    int mode;
    int level;
};

std::vector<HudCase> EveryLevel() {
    std::vector<HudCase> cases;
    for (int level = 0; level < LevelTable::kCareerLevels; ++level)
        cases.push_back({1, level});
    for (int level = 0; level < static_cast<int>(LevelTable::Race().size()); ++level)
        cases.push_back({3, level});
    return cases;
}

class LevelHudPlaces : public WorldLevelFixture, public ::testing::WithParamInterface<HudCase> {};

TEST_P(LevelHudPlaces, NoWidgetOfTheHudLiesUnderABanner) {
    const HudCase& c = GetParam();
    Enter(c.mode, c.level);
    const auto& rows = c.mode == 1 ? LevelTable::Career() : LevelTable::Race();
    RunFor(rows[static_cast<std::size_t>(c.level)].cutSceneSeconds + 0.1f);
    std::vector<const ui::Widget*> widgets;
    // The HUD itself is hidden until the start panel's OK: reached through its canvas.
    engine::GameObject* canvas = e.Find("LevelCanvas");
    ASSERT_NE(canvas, nullptr);
    const engine::Transform* hud = canvas->transform().Find("hud");
    ASSERT_NE(hud, nullptr);
    engine::GameObject* minimap = e.Find("navigation_Canvs");
    ASSERT_NE(minimap, nullptr);
    for (const engine::GameObject* root : {&hud->gameObject(), minimap}) {
        for (const ui::Widget* w : root->GetComponentsInChildren<ui::Widget>(true))
            widgets.push_back(w);
    }
    ASSERT_FALSE(widgets.empty());
    for (const auto& [banner, place] :
         {std::pair{"top banner", ads::TopBannerPlace()},
          std::pair{"native-style banner", ads::NativeBannerPlace()}}) {
        for (const ui::Widget* w : widgets) {
            EXPECT_FALSE(Overlap(w->rect, place))
                << w->gameObject().name() << " lies under the " << banner;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelHudPlaces, ::testing::ValuesIn(EveryLevel()),
                         [](const ::testing::TestParamInfo<HudCase>& param) {
                             return std::string(param.param.mode == 1 ? "Career" : "Race") +
                                    std::to_string(param.param.level);
                         });

// The level screen's popups as a player sees them: every button inside its panel, the sleeping
// fade under them, and the tutorial's guidance lines that show together on rows of their own.
class LevelScreen : public WorldLevelFixture {
protected:
    const ui::Widget& WidgetOf(std::string_view path) {
        const engine::GameObject& object = GetAny(path);
        const auto* widget = object.GetComponent<ui::Widget>();
        EXPECT_NE(widget, nullptr) << path;
        return *widget;
    }
};

constexpr const char* kPopups[] = {"startinfo",     "infoPopUp", "pausePopup",
                                   "scuccessPopup", "failPopup", "tutorialPan"};

TEST_F(LevelScreen, EveryPopupsButtonsLieInsideIt) {
    Enter(1, 1);
    for (const char* name : kPopups) {
        const engine::Rect panel = WidgetOf(std::string("LevelCanvas/") + name).rect;
        for (const ui::Button* button :
             GetAny(std::string("LevelCanvas/") + name).GetComponentsInChildren<ui::Button>(true)) {
            const engine::Rect r = button->rect;
            EXPECT_TRUE(r.x >= panel.x && r.y >= panel.y &&
                        r.x + r.width <= panel.x + panel.width &&
                        r.y + r.height <= panel.y + panel.height)
                << button->gameObject().name() << " lies outside " << name;
        }
    }
}

TEST_F(LevelScreen, TheSleepingFadeLiesUnderThePopups) {
    Enter(1, 4);
    const std::vector<ui::Widget*> drawn = e.Get<ui::Ui>().All<ui::Widget>(ui::Scope::Any);
    const auto place = [&](const ui::Widget& w) {
        return std::find(drawn.begin(), drawn.end(), &w) - drawn.begin();
    };
    const auto fade = place(WidgetOf("LevelCanvas/fadar"));
    ASSERT_LT(fade, static_cast<std::ptrdiff_t>(drawn.size()));
    for (const char* name : kPopups)
        EXPECT_LT(fade, place(WidgetOf(std::string("LevelCanvas/") + name))) << name;
}

TEST_F(LevelScreen, GuidanceLinesShownTogetherDoNotCoverEachOther) {
    Enter(1, 0, 0);
    // The camera hint stays up while the look-around hint, then the way to the hay, then the
    // eat hint show.
    for (const char* other : {"instruction", "findfood", "eatinfo"}) {
        EXPECT_FALSE(Overlap(WidgetOf("tutorial_info/cam_move").rect,
                             WidgetOf(std::string("tutorial_info/") + other).rect))
            << other;
    }
    EXPECT_FALSE(
        Overlap(WidgetOf("tutorial_info/findfood").rect, WidgetOf("tutorial_info/eatinfo").rect));
}

}  // namespace
}  // namespace content::testing
