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
#include "support/SceneRunner.h"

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

class MenuScenes : public ::testing::TestWithParam<const char*>, protected SceneRunner {
protected:
    MenuScenes() { Bootstrap(e); }
    std::set<std::string> ObjectNames() const {
        std::set<std::string> names;
        e.ForEachObject([&](const engine::GameObject& o) { names.insert(o.name()); });
        return names;
    }
};

TEST_P(MenuScenes, HoldEveryObjectTheirPageNames) {
    e.StartIn(GetParam());
    RunFrames(1);
    const std::vector<std::string> documented = DocumentedNames(GetParam());
    ASSERT_GE(documented.size(), 3u) << "no table for " << GetParam() << " in docs/scenes.md";
    const std::set<std::string> present = ObjectNames();
    for (const std::string& name : documented)
        EXPECT_TRUE(present.count(name)) << GetParam() << " has no object " << name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, MenuScenes, ::testing::Values("MainMenu", "Modes", "Title"));

TEST_F(MenuScenes, TheFirstAdLayerServesEveryLaterVisitOfTheMainMenu) {
    e.StartIn("MainMenu");
    RunFrames(1);
    ads::MediationManager* first = ads::MediationManager::Instance->get();
    ASSERT_NE(first, nullptr);
    for (int visit = 0; visit < 2; ++visit) {
        e.LoadScene("MainMenu");
        RunFrames(1);
        RunFrames(1);
    }
    EXPECT_EQ(ads::MediationManager::Instance->get(), first);
    int copies = 0;
    e.ForEachObject(
        [&](const engine::GameObject& o) { copies += o.name() == "MediationManager" ? 1 : 0; });
    EXPECT_EQ(copies, 1);
}

}  // namespace
}  // namespace content
