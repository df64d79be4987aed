// The level HUD as the game builds it, on every level of both modes: none of its widgets lies
// where a banner view may show (the top banner at the top centre, the native-style banner at
// the left), so no banner covers the clock, a counter or a button.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/BannerPlaces.h"
#include "content/LevelTable.h"
#include "engine/Engine.h"
#include "support/WorldLevelFixture.h"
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

}  // namespace
}  // namespace content::testing
