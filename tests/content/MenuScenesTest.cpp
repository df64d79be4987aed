// The ad layer's singletons of the main menu outlive its reloads; its dialogs keep clear of the
// panels drawn over them. (The scenes against their page, docs/scenes.md: ScenesDocTest.cpp.)
#include <gtest/gtest.h>

#include "ads/MediationManager.h"
#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace content {
namespace {

class MenuScenes : public SceneTest {
protected:
    MenuScenes() { Bootstrap(e); }
};

TEST_F(MenuScenes, TheFirstAdLayerServesEveryLaterVisitOfTheMainMenu) {
    e.StartIn("MainMenu");
    RunFrames(1);
    ads::MediationManager* first = ads::MediationManager::Instance->get();
    ASSERT_NE(first, nullptr);
    for (int visit = 0; visit < 2; ++visit) {
        e.LoadScene("MainMenu");
        RunFrames(2);
    }
    EXPECT_EQ(ads::MediationManager::Instance->get(), first);
    int copies = 0;
    e.ForEachObject(
        [&](const engine::GameObject& o) { copies += o.name() == "MediationManager" ? 1 : 0; });
    EXPECT_EQ(copies, 1);
}

// The menu's dialogs open over the menu, never over the timed reward's panel (a canvas drawn
// above them) nor under the left column's buttons: no panel shows through another.
TEST_F(MenuScenes, TheDialogsKeepClearOfTheTimedRewardAndTheLeftColumn) {
    e.StartIn("MainMenu");
    RunFrames(1);
    const auto rect = [&](const char* path) {
        const engine::GameObject* object = FindAny(path);
        EXPECT_NE(object, nullptr) << path;
        const ui::Widget* widget = object ? object->GetComponent<ui::Widget>() : nullptr;
        EXPECT_NE(widget, nullptr) << path;
        return widget ? widget->rect : engine::Rect{};
    };
    const auto apart = [](engine::Rect a, engine::Rect b) {
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
               b.y + b.height <= a.y;
    };
    for (const char* dialog :
         {"panell", "RateUsStarManager", "Settingpanel", "resetmainpanel", "exitPanel"}) {
        for (const char* other : {"timeRewardPanel", "claimimage", "Setting", "dailyrewardbtn",
                                  "open_RateUsStarManager"}) {
            EXPECT_TRUE(apart(rect(dialog), rect(other))) << dialog << " and " << other;
        }
    }
}

// A scene's references are set by path once it is built; a path that names nothing is an
// error line beginning with the scene's name (SceneBuild), and a real scene logs none.
struct WiringCase {
    const char* name;
    const char* scene;
    int mode;    // the saved "m" the scene opens in; -1 for none
    int visits;  // a later visit builds again next to what survived the first
};

TEST(MenuSceneWiring, EveryReferenceOfTheMenuScenesNamesAnObject) {
    for (const WiringCase& c :
         {WiringCase{"MainMenuFirstVisit", "MainMenu", -1, 1},
          WiringCase{"MainMenuLaterVisit", "MainMenu", -1, 2}, WiringCase{"Modes", "Modes", -1, 1},
          WiringCase{"InAppPurchaseCareer", "InAppPurchase", 1, 1},
          WiringCase{"InAppPurchaseRace", "InAppPurchase", 3, 1},
          WiringCase{"Loading", "Loading", -1, 1}, WiringCase{"Title", "Title", -1, 1}}) {
        SCOPED_TRACE(c.name);
        SceneRunner run;  // a fresh run of the application for each case
        engine::Engine& engine = run.e;
        Bootstrap(engine);
        if (c.mode >= 0)
            engine.prefs().SetInt("m", c.mode);
        engine.StartIn(c.scene);
        run.RunFrames(1);
        for (int visit = 1; visit < c.visits; ++visit) {
            engine.LoadScene(c.scene);
            run.RunFrames(2);
        }
        EXPECT_EQ(engine.activeScene(), c.scene);
        for (const engine::LogLine& line : engine.log().Lines()) {
            EXPECT_FALSE(line.level == engine::LogLevel::Error && line.text.starts_with("Scene \""))
                << line.text;
        }
    }
}

// The buttons that only open or close a panel reach it through the behaviour the panel
// belongs to: each press leaves its panel as the player expects.
struct PanelButtonCase {
    const char* scene;
    const char* button;
    const char* panel;
    bool shownAfter;
};

TEST(MenuScenePanels, EachOpenAndCloseButtonShowsOrHidesItsPanel) {
    for (const PanelButtonCase& c : {
             PanelButtonCase{"MainMenu", "panell/close_panell", "menu/panell", false},
             PanelButtonCase{"MainMenu", "panell/close_panell", "menu/dailyrewardbtn", true},
             PanelButtonCase{"MainMenu", "claimcoinimage/close_claimcoinimage",
                             "menu/claimcoinimage", false},
             PanelButtonCase{"MainMenu", "claimimage/close_claimimage",
                             "timeRewardPanel/claimimage", false},
             PanelButtonCase{"MainMenu", "menu/open_RateUsStarManager", "menu/RateUsStarManager",
                             true},
             PanelButtonCase{"MainMenu", "RateUsStarManager/close_RateUsStarManager",
                             "menu/RateUsStarManager", false},
             PanelButtonCase{"MainMenu", "ExitCanvas/Exiitscreen", "ExitCanvas/exitPanel", true},
             PanelButtonCase{"MainMenu", "exitPanel/noexit", "ExitCanvas/exitPanel", false},
             PanelButtonCase{"InAppPurchase", "watchvideo/close_watchvideo", "real_canv/watchvideo",
                             false},
             PanelButtonCase{"InAppPurchase", "watchvideo/videocoin100_watchvideo",
                             "real_canv/watchvideo", false},
         }) {
        SCOPED_TRACE(std::string(c.button) + " -> " + c.panel);
        SceneRunner run;  // a fresh run of the application for each case
        engine::Engine& engine = run.e;
        Bootstrap(engine);
        engine.StartIn(c.scene);
        run.RunFrames(1);
        engine::GameObject* button = run.FindAny(c.button);
        engine::GameObject* panel = run.FindAny(c.panel);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(panel, nullptr);
        panel->SetActive(!c.shownAfter);
        button->GetComponent<ui::Button>()->onClick.Invoke();
        EXPECT_EQ(panel->activeSelf(), c.shownAfter);
    }
}

}  // namespace
}  // namespace content
