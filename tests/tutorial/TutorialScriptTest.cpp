// The guided tutorial: its steps one after the other, each revealing its part of the HUD and
// holding the game under the tutorial box until the player continues.
#include "tutorial/TutorialScript.h"

#include <gtest/gtest.h>

#include "animation/Animation.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"

namespace tutorial {
namespace {

class TutorialScriptTest : public SceneTest {
protected:
    TutorialScriptTest() : SceneTest(0.1f) { AddTestPlatform(e); }

    engine::Handle<ui::Image> HiddenImage(const std::string& name) {
        engine::GameObject& object = e.CreateObject(name);
        object.SetActive(false);
        return object.AddComponent<ui::Image>();
    }

    TutorialScript& Tutorial() {
        engine::GameObject& minimap = e.CreateObject("minimap");
        minimap.SetActive(false);
        engine::GameObject& notifier = e.CreateObject("notifier");
        notifierText = e.CreateObject("text", &notifier.transform()).AddComponent<ui::Text>();
        engine::GameObject& opener = e.CreateObject("opener", &notifier.transform());
        animation::AnimationClip open;
        open.name = "Notifier_Open";
        open.length = 1;
        notifierClips = opener.AddComponent<animation::Animation>();
        notifierClips->AddClip(open);
        holder = &e.CreateObject("Tutorial");
        holder->SetActive(false);
        TutorialScript& script = holder->AddComponentWith<TutorialScript>([&](TutorialScript& t) {
            t.minimap = &minimap;
            t.health = HiddenImage("health");
            t.panel = HiddenImage("panel");
            t.notifier = notifier.AddComponent<ui::Image>();
            t.infoButton = HiddenImage("infoButton");
            t.TutorialBox = HiddenImage("TutorialBox");
        });
        holder->SetActive(true);
        return script;
    }

    bool Held() { return e.time().timeScale() == 0 && Active("TutorialBox"); }

    engine::GameObject* holder = nullptr;
    engine::Handle<ui::Text> notifierText;
    engine::Handle<animation::Animation> notifierClips;
};

TEST_F(TutorialScriptTest, TheStepsRunInOrderEachAfterThePlayerContinues) {
    struct Step {
        const char* name;
        float wait;
        const char* reveals;  // nullptr: reveals nothing
    };
    const Step steps[] = {
        {"WaitForWalk", 2, "health"},
        {"WaitForMiniMap", 1, "minimap"},
        {"WaitForNotifier", 2, nullptr},
        {"WaitForPanel", 1, "panel"},
        {"WaitForInfoButton", 1, "infoButton"},
        {"WaitForQuest", 0.5f, nullptr},
        {"Quest0", 0.5f, nullptr},
    };
    TutorialScript& script = Tutorial();
    for (int i = 0; i < TutorialScript::kSteps; ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(s.name);
        RunFor(s.wait - 0.1f);
        EXPECT_EQ(script.step(), i);
        EXPECT_FALSE(Held()) << "still waiting";
        if (s.reveals) {
            EXPECT_FALSE(Active(s.reveals));
        }
        RunFor(0.2f);
        EXPECT_TRUE(Held());
        if (s.reveals) {
            EXPECT_TRUE(Active(s.reveals));
        }
        RunFor(5);
        EXPECT_EQ(script.step(), i) << "nothing moves on while the game is held";
        script.Run();
        EXPECT_FALSE(Active("TutorialBox"));
        EXPECT_EQ(e.time().timeScale(), 1);
        EXPECT_TRUE(e.Get<input::Input>().cursorLocked());
    }
    EXPECT_EQ(script.step(), TutorialScript::kSteps - 1);
    EXPECT_EQ(e.prefs().GetString("tutorialAccess"), "false");
    EXPECT_TRUE(Active("health") && Active("minimap") && Active("panel") && Active("infoButton"))
        << "what was revealed stays";
}

TEST_F(TutorialScriptTest, TheNotifierShowsItsTextAndOpensASecondBeforeTheHold) {
    TutorialScript& script = Tutorial();
    RunFor(2.1f);
    script.Run();
    RunFor(1.1f);
    script.Run();  // into WaitForNotifier
    RunFor(1.05f);
    EXPECT_EQ(notifierText->text, "Quests Notification will be displayed here");
    EXPECT_TRUE(notifierClips->IsPlaying("Notifier_Open"));
    EXPECT_FALSE(Held());
    RunFor(1);
    EXPECT_TRUE(Held());
}

TEST_F(TutorialScriptTest, ContinuingBeforeAStepHoldsTheGameDoesNotSkipIt) {
    TutorialScript& script = Tutorial();
    RunFor(1);
    script.Run();
    EXPECT_EQ(script.step(), 0);
    RunFor(1.1f);
    EXPECT_TRUE(Held()) << "the first step still ends in its hold";
}

TEST_F(TutorialScriptTest, AStepStartedWhileTheGameIsHeldWaitsForTheGameToRun) {
    TutorialScript& script = Tutorial();
    e.time().SetTimeScale(0);
    script.StartCoroutine(script.WaitForPanel());
    RunFor(3);
    EXPECT_FALSE(Active("panel"));
    e.time().SetTimeScale(1);
    RunFor(1.05f);
    EXPECT_TRUE(Active("panel"));
}

TEST_F(TutorialScriptTest, AfterItWasDoneTheTutorialDoesNotRunAgainAndTheHudIsShown) {
    e.prefs().SetString("tutorialAccess", "false");
    TutorialScript& script = Tutorial();
    EXPECT_EQ(script.tutorialAccess, "false");
    RunFor(3);
    EXPECT_FALSE(Held());
    EXPECT_EQ(script.step(), -1);
    EXPECT_EQ(LogLineCount("The guided tutorial was done on an earlier visit"), 1);
    EXPECT_TRUE(Active("health") && Active("minimap") && Active("panel") && Active("infoButton"))
        << "the HUD is whole without the tutorial";
}

TEST_F(TutorialScriptTest, ItsDefaultsAreTheGames) {
    const TutorialScript fresh;
    EXPECT_EQ(fresh.tutorialAccess, "true");
    EXPECT_EQ(fresh.dialogs.size(), 8u);
}

}  // namespace
}  // namespace tutorial
