// The customisation scene and the loading screen as the scene builders make them: every named
// object where a tester looks for it, each level button on its grid calling its own level, the
// grids hidden until opened.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "flow/CLManager.h"
#include "flow/CLManager1.h"
#include "flow/loadingscene.h"
#include "flow/mode_level.h"
#include "game/Scenes.h"
#include "input/Input.h"
#include "support/SceneRunner.h"
#include "tutorial/Tutorial_inapp.h"
#include "tutorial/Tutorials.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content::testing {
namespace {

class SelectionScenes : public SceneTest {
protected:
    SelectionScenes() { Bootstrap(e); }
};

TEST_F(SelectionScenes, CustomisationSceneHoldsItsNamedObjects) {
    e.StartIn(game::Scenes::kInAppPurchase);
    for (const char* name :
         {"real_canv", "real_canv/score", "real_canv/skin/lockchk0", "real_canv/rumal/buybtn",
          "real_canv/watchvideo", "gameplay", "options", "options/inapp_play", "options/backmenu",
          "options/videocoin100", "tutcanv", "tutcanv/tutorialoff", "tutorialPan",
          "tutorialPan/tutorialskip", "mode_level", "Tutorial_inapp"}) {
        SCOPED_TRACE(name);
        GetAny(name);
    }
    EXPECT_NE(GetAny("mode_level").GetComponent<flow::mode_level>(), nullptr);
    EXPECT_NE(GetAny("Tutorial_inapp").GetComponent<tutorial::Tutorial_inapp>(), nullptr);
    EXPECT_NE(GetAny("tutorialPan").GetComponent<tutorial::Tutorials>(), nullptr);
    EXPECT_FALSE(GetAny("tutorialPan").activeSelf());
    EXPECT_EQ(GetAny("real_canv/score").GetComponent<ui::Text>()->text, "0");
}

// One grid of level buttons. The flag picks the manager type to look for and, in the test that
// presses the buttons, the mode and the preference keys.
struct GridCase {
    const char* panel;
    const char* stem;
    int levels;
    bool career;
};

TEST_F(SelectionScenes, EachGridHasItsLevelButtonsHiddenUntilOpened) {
    e.StartIn(game::Scenes::kInAppPurchase);
    for (const GridCase& g : {GridCase{"carrer_levelselection", "CareerLevel", 14, true},
                              GridCase{"racing_levelselection", "RaceLevel", 6, false}}) {
        SCOPED_TRACE(g.panel);
        engine::GameObject& panel = GetAny(g.panel);
        EXPECT_FALSE(panel.activeSelf());
        const bool hasGrid = g.career ? panel.GetComponent<flow::CLManager>() != nullptr
                                      : panel.GetComponent<flow::CLManager1>() != nullptr;
        EXPECT_TRUE(hasGrid);
        engine::Transform* container = panel.transform().Find("container");
        ASSERT_NE(container, nullptr);
        ASSERT_EQ(container->childCount(), g.levels);
        for (int level = 0; level < g.levels; ++level) {
            const engine::GameObject& button = container->GetChild(level)->gameObject();
            EXPECT_EQ(button.name(), g.stem + std::to_string(level));
            EXPECT_NE(button.GetComponent<ui::Button>(), nullptr) << button.name();
            EXPECT_NE(button.GetComponent<ui::Image>(), nullptr) << button.name();
        }
    }
}

// A level button calls its own number: pressing level k of an all-open grid stores k.
TEST_F(SelectionScenes, EveryLevelButtonChoosesItsOwnLevel) {
    for (const GridCase& g : {GridCase{"carrer_levelselection", "CareerLevel", 14, true},
                              GridCase{"racing_levelselection", "RaceLevel", 6, false}}) {
        for (int level = 0; level < g.levels; ++level) {
            SCOPED_TRACE(g.stem + std::to_string(level));
            e.prefs().SetInt(g.career ? "SavedQuest" : "SavedQuest1", 99);
            e.prefs().SetInt("m", g.career ? 1 : 3);
            e.StartIn(game::Scenes::kInAppPurchase);
            RunFrames(1);
            GetAny("options/inapp_play").GetComponent<ui::Button>()->Press();
            RunFrames(1);
            GetAny(std::string(g.panel) + "/container/" + g.stem + std::to_string(level))
                .GetComponent<ui::Button>()
                ->Press();
            RunFrames(1);
            EXPECT_EQ(e.prefs().GetInt(g.career ? "Quest" : "Quest1"), level);
            EXPECT_EQ(e.activeScene(), game::Scenes::kLoading);
        }
    }
}

// The back key closes an open grid and stays; with none open it leaves for the main menu.
TEST_F(SelectionScenes, TheBackKeyClosesAnOpenGridElseLeavesForTheMenu) {
    struct BackCase {
        const char* open;  // the grid shown before the key; nullptr for none
        std::string_view sceneAfter;
    };
    for (const BackCase& c : {BackCase{nullptr, game::Scenes::kMainMenu},
                              BackCase{"carrer_levelselection", game::Scenes::kInAppPurchase},
                              BackCase{"racing_levelselection", game::Scenes::kInAppPurchase}}) {
        SCOPED_TRACE(c.open ? c.open : "no grid");
        e.StartIn(game::Scenes::kInAppPurchase);
        RunFrames(1);
        if (c.open)
            GetAny(c.open).SetActive(true);
        e.Get<input::Input>().QueueKeyPress(std::string(input::kBackKey));
        RunFrames(2);
        EXPECT_EQ(e.activeScene(), c.sceneAfter);
        if (c.open) {
            EXPECT_FALSE(GetAny("carrer_levelselection").activeSelf());
            EXPECT_FALSE(GetAny("racing_levelselection").activeSelf());
        }
    }
}

TEST_F(SelectionScenes, LoadingScreenHoldsItsOverlayAndBar) {
    e.StartIn(game::Scenes::kLoading);
    auto* loader = GetAny("loadingscene").GetComponent<flow::loadingscene>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->levelName, game::Scenes::kMainScene);
    EXPECT_EQ(loader->loadobj.get(), &GetAny("loadingscene/loadobj"));
    ui::Image* bar = GetAny("loadobj/loadingBarFiller").GetComponent<ui::Image>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(loader->loadingBarFiller.get(), bar);
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    EXPECT_NE(GetAny("loadobj").GetComponent<ui::Canvas>(), nullptr);
}

}  // namespace
}  // namespace content::testing
