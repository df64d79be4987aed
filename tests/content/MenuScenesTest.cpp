// The menu scenes hold every object docs/scenes.md names for them, so a tester can rely on
// the page; and the ad layer's singletons of the main menu outlive its reloads.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ads/MediationManager.h"
#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "engine/ObjectPath.h"
#include "engine/Statics.h"
#include "ui/Button.h"

namespace content {
namespace {

// The backticked words of the first cell of a table row ("| `a` ... `b` | ..." gives a, b).
std::vector<std::string> FirstCellWords(const std::string& line) {
    std::vector<std::string> words;
    const std::size_t end = line.find(" |", 1);
    std::size_t at = 0;
    while (end != std::string::npos) {
        const std::size_t open = line.find('`', at);
        if (open == std::string::npos || open > end)
            break;
        const std::size_t close = line.find('`', open + 1);
        words.push_back(line.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return words;
}

// "stars4" is {"stars", 4}.
std::pair<std::string, int> SplitNumber(const std::string& name) {
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    return {name.substr(0, digits), std::stoi(name.substr(digits))};
}

// The object names in the first column of the table in `scene`'s section of the page;
// "`A0` ... `A4`" stands for A0 to A4.
std::vector<std::string> DocumentedNames(const std::string& scene) {
    std::ifstream in(std::string(MEADOW_SOURCE_DIR) + "/docs/scenes.md");
    std::string line;
    bool inSection = false;
    std::vector<std::string> names;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            inSection = line == "## " + scene;
        if (!inSection || line.rfind("| `", 0) != 0)
            continue;
        const std::vector<std::string> words = FirstCellWords(line);
        if (words.size() == 2 && line.find("` ... `") != std::string::npos) {
            const auto [stem, first] = SplitNumber(words[0]);
            const int last = SplitNumber(words[1]).second;
            for (int i = first; i <= last; ++i)
                names.push_back(stem + std::to_string(i));
        } else {
            names.insert(names.end(), words.begin(), words.end());
        }
    }
    return names;
}

class MenuScenes : public ::testing::TestWithParam<const char*> {
protected:
    MenuScenes() {
        engine::ResetAllStatics();
        Bootstrap(engine_);
    }
    std::set<std::string> ObjectNames() const {
        std::set<std::string> names;
        engine_.ForEachObject([&](const engine::GameObject& o) { names.insert(o.name()); });
        return names;
    }
    engine::Engine engine_;
};

TEST_P(MenuScenes, HoldEveryObjectTheirPageNames) {
    engine_.StartIn(GetParam());
    engine_.Frame(1.0f / 60);
    const std::vector<std::string> documented = DocumentedNames(GetParam());
    ASSERT_GE(documented.size(), 3u) << "no table for " << GetParam() << " in docs/scenes.md";
    const std::set<std::string> present = ObjectNames();
    for (const std::string& name : documented)
        EXPECT_TRUE(present.count(name)) << GetParam() << " has no object " << name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, MenuScenes, ::testing::Values("MainMenu", "Modes", "Title"));

TEST_F(MenuScenes, TheFirstAdLayerServesEveryLaterVisitOfTheMainMenu) {
    engine_.StartIn("MainMenu");
    engine_.Frame(1.0f / 60);
    ads::MediationManager* first = ads::MediationManager::Instance->get();
    ASSERT_NE(first, nullptr);
    for (int visit = 0; visit < 2; ++visit) {
        engine_.LoadScene("MainMenu");
        engine_.Frame(1.0f / 60);
        engine_.Frame(1.0f / 60);
    }
    EXPECT_EQ(ads::MediationManager::Instance->get(), first);
    int copies = 0;
    engine_.ForEachObject(
        [&](const engine::GameObject& o) { copies += o.name() == "MediationManager" ? 1 : 0; });
    EXPECT_EQ(copies, 1);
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
        engine::ResetAllStatics();
        engine::Engine engine;
        Bootstrap(engine);
        if (c.mode >= 0)
            engine.prefs().SetInt("m", c.mode);
        engine.StartIn(c.scene);
        engine.Frame(1.0f / 60);
        for (int visit = 1; visit < c.visits; ++visit) {
            engine.LoadScene(c.scene);
            engine.Frame(1.0f / 60);
            engine.Frame(1.0f / 60);
        }
        EXPECT_EQ(engine.activeScene(), c.scene);
        for (const engine::LogLine& line : engine.log().Lines()) {
            EXPECT_FALSE(line.level == engine::LogLevel::Error && line.text.starts_with("Scene \""))
                << line.text;
        }
    }
    engine::ResetAllStatics();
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
        engine::ResetAllStatics();
        engine::Engine engine;
        Bootstrap(engine);
        engine.StartIn(c.scene);
        engine.Frame(1.0f / 60);
        const auto find = [&](const char* path) {
            engine::GameObject* found = nullptr;
            engine.ForEachObject([&](engine::GameObject& o) {
                if (!found && engine::PathMatches(o, path))
                    found = &o;
            });
            return found;
        };
        engine::GameObject* button = find(c.button);
        engine::GameObject* panel = find(c.panel);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(panel, nullptr);
        panel->SetActive(!c.shownAfter);
        button->GetComponent<ui::Button>()->onClick.Invoke();
        EXPECT_EQ(panel->activeSelf(), c.shownAfter);
    }
    engine::ResetAllStatics();
}

}  // namespace
}  // namespace content
