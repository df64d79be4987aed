// The splash and the name panel of a run's first main-menu visit: the bar fills in 5 s, 4 s
// later the name panel or the menu shows; the name panel writes the name once confirmed.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "flow/LogoPresetation.h"
#include "flow/PlayerInfo.h"
#include "support/NamedCase.h"
#include "ui/Image.h"
#include "ui/InputField.h"

namespace flow {
namespace {

using engine::GameObject;
using engine::Handle;

class SplashTest : public testing::MenuFixture {
protected:
    SplashTest() {
        e.RegisterScene("MainMenu", [this](engine::Engine& engine) {
            mainCanvas = &engine.CreateObject("mainCanvas");
            exitCanvas = &engine.CreateObject("ExitCanvas");
            nameCanvas = &engine.CreateObject("NameCanvas");
            GameObject& field = engine.CreateObject("NameField", &nameCanvas->transform());
            input = &field.AddComponent<ui::InputField>();
            nameCanvas->AddComponentWith<PlayerInfo>([&](PlayerInfo& p) {
                p.NameObject = Handle<GameObject>(field);
                p.MainCanvas = Handle<GameObject>(*mainCanvas);
                p.ExitCanvas = Handle<GameObject>(*exitCanvas);
            });
            nameCanvas->SetActive(false);
            splash = &engine.CreateObject("splash");
            loadobj = &engine.CreateObject("loadobj", &splash->transform());
            ui::Image& bar = engine.CreateObject("loadingBarFiller", &loadobj->transform())
                                 .AddComponent<ui::Image>("bar");
            splash->AddComponentWith<LogoPresetation>([&](LogoPresetation& l) {
                l.mainCanvas = Handle<GameObject>(*mainCanvas);
                l.ExitCanvas = Handle<GameObject>(*exitCanvas);
                l.NameCanvas = Handle<GameObject>(*nameCanvas);
                l.loadobj = Handle<GameObject>(*loadobj);
                l.loadingBarFiller = Handle<ui::Image>(bar);
            });
        });
    }

    GameObject* mainCanvas = nullptr;
    GameObject* exitCanvas = nullptr;
    GameObject* nameCanvas = nullptr;
    GameObject* splash = nullptr;
    GameObject* loadobj = nullptr;
    ui::InputField* input = nullptr;
};

TEST_F(SplashTest, FreshSaveGetsTheDefaultsAndHidesTheMenu) {
    e.StartIn("MainMenu");
    EXPECT_EQ(e.prefs().GetString("PlayerName"), "Tiger");
    EXPECT_EQ(e.prefs().GetInt("NameAdded", -1), 0);
    EXPECT_FALSE(mainCanvas->activeSelf());
    EXPECT_FALSE(exitCanvas->activeSelf());
    EXPECT_TRUE(splash->activeSelf());
}

struct HandOverCase {
    const char* name;
    int nameAdded;
    bool namePanel;  // else the menu
};

class SplashHandOver : public SplashTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(SplashHandOver, BarForFiveSecondsThenFourMoreThenTheNextScreen) {
    const HandOverCase& c = GetParam();
    e.prefs().SetInt("NameAdded", c.nameAdded);
    e.StartIn("MainMenu");
    RunFor(4.9f);
    EXPECT_TRUE(loadobj->activeSelf()) << "the bar is still filling";
    RunFor(0.15f);
    EXPECT_FALSE(loadobj->activeSelf());
    RunFor(3.85f);
    EXPECT_TRUE(splash->activeSelf()) << "waits loadSceneAfter before handing over";
    EXPECT_FALSE(nameCanvas->activeSelf());
    RunFor(0.15f);
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_EQ(nameCanvas->activeSelf(), c.namePanel);
    EXPECT_EQ(mainCanvas->activeSelf(), !c.namePanel);
    EXPECT_EQ(exitCanvas->activeSelf(), !c.namePanel);
}

INSTANTIATE_TEST_SUITE_P(Names, SplashHandOver,
                         ::testing::Values(HandOverCase{"NoNameYet", 0, true},
                                           HandOverCase{"NameGiven", 1, false},
                                           HandOverCase{"AnyOtherValueCountsAsGiven", 2, false}),
                         CaseName<HandOverCase>);

TEST_F(SplashTest, LaterVisitOfTheRunShowsTheMenuAtOnce) {
    e.StartIn("MainMenu");
    RunFor(9.2f);
    e.LoadScene("MainMenu");
    e.Frame(kFrame);
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_TRUE(mainCanvas->activeSelf());
    EXPECT_TRUE(exitCanvas->activeSelf());
    EXPECT_FALSE(nameCanvas->activeSelf());
}

TEST_F(SplashTest, NamePanelWritesTigerAtItsStartThenTheConfirmedName) {
    e.prefs().SetString("PlayerName", "Old name");
    e.StartIn("MainMenu");
    RunFor(9.2f);
    ASSERT_TRUE(nameCanvas->activeSelf());
    e.Frame(kFrame);
    EXPECT_EQ(e.prefs().GetString("PlayerName"), "Tiger");
    ASSERT_TRUE(input->Type("Star Dancer"));
    e.Frame(kFrame);
    nameCanvas->GetComponent<PlayerInfo>()->AddName();
    EXPECT_EQ(e.prefs().GetString("PlayerName"), "Star Dancer");
    EXPECT_EQ(e.prefs().GetInt("NameAdded"), 1);
    EXPECT_EQ(LogCount("Star Dancer"), 1);
    EXPECT_FALSE(nameCanvas->activeSelf());
    EXPECT_TRUE(mainCanvas->activeSelf());
    EXPECT_TRUE(exitCanvas->activeSelf());
}

TEST_F(SplashTest, AnEmptyNameIsTakenAsGiven) {
    e.StartIn("MainMenu");
    RunFor(9.2f);
    e.Frame(kFrame);
    nameCanvas->GetComponent<PlayerInfo>()->AddName();
    EXPECT_TRUE(e.prefs().HasKey("PlayerName"));
    EXPECT_EQ(e.prefs().GetString("PlayerName", "absent"), "");
    EXPECT_EQ(e.prefs().GetInt("NameAdded"), 1);
}

}  // namespace
}  // namespace flow
