// The ad layer's singletons of the main menu outlive its reloads. (The scenes against their
// page, docs/scenes.md: ScenesDocTest.cpp.)
#include <gtest/gtest.h>

#include "ads/MediationManager.h"
#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "engine/Statics.h"

namespace content {
namespace {

class MenuScenes : public ::testing::Test {
protected:
    MenuScenes() {
        engine::ResetAllStatics();
        Bootstrap(engine_);
    }
    engine::Engine engine_;
};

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
