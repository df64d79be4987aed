// The customisation screen's own steps: the balance every frame, the previews, the way back,
// the video offer and the interstitial of play.
#include "horse/gameplay.h"

#include <gtest/gtest.h>

#include <memory>

#include "ads/ScreenRewards.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "graphics/MeshRenderer.h"
#include "support/SceneRunner.h"

namespace {

class GameplayTest : public SceneTest {
protected:
    GameplayTest() : SceneTest(0.1f) {}
    horse::gameplay& Open(int savedT) {
        if (savedT >= 0)
            e.prefs().SetInt("T", savedT);
        tutorial = &e.CreateObject("tutorialPan");
        tutorial->SetActive(false);
        score = &e.CreateObject("score").AddComponent<ui::Text>("");
        mane = &e.CreateObject("Mane").AddComponent<graphics::MeshRenderer>();
        return e.CreateObject("gameplay")
            .AddComponentWith<horse::gameplay>([&](horse::gameplay& g) {
                g.score = engine::Handle<ui::Text>(*score);
                g.tutorialPan = engine::Handle<engine::GameObject>(*tutorial);
                g.horsebodymaterial = coat;
                g.hairmr = engine::Handle<graphics::Renderer>(*mane);
            });
    }

    engine::GameObject* tutorial = nullptr;
    ui::Text* score = nullptr;
    graphics::MeshRenderer* mane = nullptr;
    graphics::MaterialRef coat = std::make_shared<graphics::Material>();
};

TEST_F(GameplayTest, TutorialPanelOpensOnlyWhileTheSavedFlagIsZero) {
    for (const int saved : {0, 1}) {
        SCOPED_TRACE(saved);
        // Each value gets its own engine, so the flag and the panel of the first round cannot
        // reach the second; the fixture's engine stays idle here.
        engine::Engine fresh;
        fresh.prefs().SetInt("T", saved);
        auto& panel = fresh.CreateObject("tutorialPan");
        panel.SetActive(false);
        fresh.CreateObject("gameplay").AddComponentWith<horse::gameplay>([&](horse::gameplay& g) {
            g.tutorialPan = engine::Handle<engine::GameObject>(panel);
        });
        EXPECT_EQ(panel.activeSelf(), saved == 0);
    }
}

TEST_F(GameplayTest, RegistersAndShowsEveryChangeOfTheBalance) {
    e.prefs().SetInt("TotalScore", 40);
    horse::gameplay& screen = Open(1);
    EXPECT_EQ(horse::gameplay::instance->get(), &screen);
    EXPECT_EQ(score->text, "40");
    e.prefs().SetInt("TotalScore", 140);
    RunFrames(1);
    EXPECT_EQ(score->text, "140");
    EXPECT_EQ(screen.scorecount, 140);
}

TEST_F(GameplayTest, PreviewsDressTheDisplayModel) {
    horse::gameplay& screen = Open(1);
    screen.bodytextureset("coat_grey");
    EXPECT_EQ(coat->mainTexture, "coat_grey");
    auto blond = std::make_shared<graphics::Material>();
    screen.hairtextureset(blond);
    EXPECT_EQ(mane->material(), blond);
}

TEST_F(GameplayTest, BackWaitsTwoSecondsBeforeTheMenu) {
    e.RegisterScene("MainMenu", [](engine::Engine&) {});
    horse::gameplay& screen = Open(1);
    e.time().SetTimeScale(1);
    screen.backmenu();
    RunFrames(19);
    EXPECT_NE(e.activeScene(), "MainMenu");
    RunFrames(2);
    EXPECT_EQ(e.activeScene(), "MainMenu");
}

TEST_F(GameplayTest, VideoOfferMarksTheRewardPendingAndPlayLogs) {
    horse::gameplay& screen = Open(1);
    screen.videocoin100();
    EXPECT_TRUE(screen.coin100);
    EXPECT_TRUE(ads::ScreenRewards::coin100->IsSet()) << "a completed video pays the offer";
    screen.play_inapp();
    EXPECT_TRUE(e.log().Contains("inaaaap"));
}

TEST_F(GameplayTest, CrossPromotionOpensTheSiblingAppsPage) {
    auto& application = e.AddSubsystem<app::Application>(e);
    horse::gameplay& screen = Open(1);
    screen.crosspromo();
    // Stops the test when nothing was opened, because the next line reads element 0.
    ASSERT_EQ(application.openedUrls().size(), 1u);
    EXPECT_EQ(application.openedUrls()[0], screen.promotion.Link());
}

}  // namespace
