// The menu scenes hold every object docs/scenes.md names for them, so a tester can rely on
// the page; and the ad layer's singletons of the main menu outlive its reloads.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ads/MediationManager.h"
#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "engine/Statics.h"

namespace content {
namespace {

// The object names in the first column of the table in `scene`'s section of the page;
// "`A0` ... `A4`" stands for A0 to A4.
std::vector<std::string> DocumentedNames(const std::string& scene) {
    std::ifstream in(std::string(MEADOW_SOURCE_DIR) + "/docs/scenes.md");
    std::string line;
    bool inSection = false;
    std::vector<std::string> names;
    const std::regex range(R"(^\| `(\w+?)(\d+)` \.\.\. `\w+?(\d+)` \|)");
    const std::regex single(R"(^\| `([^`]+)` \|)");
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## " + scene;
            continue;
        }
        std::smatch m;
        if (!inSection)
            continue;
        if (std::regex_search(line, m, range)) {
            for (int i = std::stoi(m[2]); i <= std::stoi(m[3]); ++i)
                names.push_back(m[1].str() + std::to_string(i));
        } else if (std::regex_search(line, m, single) && m[1] != "Object") {
            names.push_back(m[1]);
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

}  // namespace
}  // namespace content
