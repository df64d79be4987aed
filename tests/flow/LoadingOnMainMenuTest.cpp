// The main menu's first-run bar: it fills in 5 s on the run's first visit, then shows the
// menu; later visits show the menu at once.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "flow/LoadingOnMainMenu.h"
#include "ui/Image.h"

namespace flow {
namespace {

using engine::GameObject;
using engine::Handle;

class LoadingOnMainMenuTest : public testing::MenuFixture {
protected:
    LoadingOnMainMenuTest() {
        // Runs again at each load of the scene and overwrites the three pointers, so after a
        // reload they refer to the new objects and copies of the old ones must not be used.
        e.RegisterScene("MainMenu", [this](engine::Engine& engine) {
            canvas = &engine.CreateObject("MainCanvas");
            // The menu starts hidden and the bar visible, the reverse of what the finished bar
            // leaves behind.
            canvas->SetActive(false);
            bar = &engine.CreateObject("menuLoading");
            ui::Image& fill = engine.CreateObject("loadingBarFiller", &bar->transform())
                                  .AddComponent<ui::Image>("bar");
            filler = &fill;
            // The fields are filled as part of adding the component, so they are in place before
            // it starts.
            bar->AddComponentWith<LoadingOnMainMenu>([&](LoadingOnMainMenu& l) {
                l.loadingBarFiller = Handle<ui::Image>(fill);
                l.MainCanvas = Handle<GameObject>(*canvas);
            });
        });
    }

    GameObject* canvas = nullptr;
    GameObject* bar = nullptr;
    ui::Image* filler = nullptr;
};

TEST_F(LoadingOnMainMenuTest, FirstVisitFillsInFiveSecondsThenShowsTheMenu) {
    e.time().SetTimeScale(0);  // a held world from a popup before: the bar sets it back
    e.StartIn("MainMenu");
    RunFrames(1);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1);
    EXPECT_EQ(LogCount("ShowNAtiveBannerAd"), 0) << "no ad layer in this scene: nothing to call";
    RunFor(2.5f);
    EXPECT_NEAR(filler->fillAmount(), 0.5f, 0.01f);
    RunFor(2.4f);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FALSE(canvas->activeSelf());
    RunFor(0.15f);
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_FALSE(LoadingOnMainMenu::firsttime.get());
}

TEST_F(LoadingOnMainMenuTest, LaterVisitOfTheRunShowsTheMenuAtOnce) {
    e.StartIn("MainMenu");
    RunFor(5.2f);
    e.LoadScene("MainMenu");
    RunFrames(2);
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_TRUE(canvas->activeSelf());
}

TEST_F(LoadingOnMainMenuTest, ARestartRunsTheBarAgain) {
    e.StartIn("MainMenu");
    RunFor(5.2f);
    engine::ResetAllStatics();
    e.LoadScene("MainMenu");
    RunFrames(2);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_LT(filler->fillAmount(), 0.05f);
}

}  // namespace
}  // namespace flow
