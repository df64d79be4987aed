// The first-run tutorial panel counts as seen as soon as it opens; skip goes into the world.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "tutorial/Tutorials.h"
#include "ui/Ui.h"

namespace tutorial {
namespace {

class TutorialsTest : public SceneTest {
protected:
    TutorialsTest() : SceneTest(0.02f) {
        e.AddSubsystem<ui::Ui>(e);
        e.RegisterScene("MainScene", [](engine::Engine& engine) { engine.CreateObject("World"); });
        e.RegisterScene("Menu", [this](engine::Engine& engine) {
            engine::GameObject& panel = engine.CreateObject("tutorialPan");
            image = engine::Handle<ui::Image>(panel.AddComponent<ui::Image>("panel"));
            panel.SetActive(false);
            holder = &engine.CreateObject("Tutorials");
            holder->SetActive(false);
            holder->AddComponentWith<Tutorials>([this](Tutorials& t) { t.tutorialPanel = image; });
        });
        e.StartIn("Menu");
    }

    engine::Handle<ui::Image> image;
    engine::GameObject* holder = nullptr;
};

TEST_F(TutorialsTest, OpeningMarksTheTutorialSeenAndShowsThePanel) {
    EXPECT_FALSE(e.prefs().HasKey("T"));
    holder->SetActive(true);
    EXPECT_EQ(e.prefs().GetInt("T"), 1) << "seen even if the player leaves without a press";
    EXPECT_TRUE(image->gameObject().activeInHierarchy());
}

TEST_F(TutorialsTest, SkipMarksItSeenHidesThePanelAndGoesIntoTheWorld) {
    e.prefs().SetInt("T", 0);
    holder->SetActive(true);
    holder->GetComponent<Tutorials>()->tutorialskip();
    EXPECT_EQ(e.prefs().GetInt("T"), 1);
    EXPECT_FALSE(image->gameObject().activeInHierarchy());
    RunFrames(1);
    EXPECT_EQ(e.activeScene(), "MainScene");
}

}  // namespace
}  // namespace tutorial
