// The character's canvas hands its action button, prompt and aim mark to the character's attack
// trigger when it first comes on, and only when all three are there.
#include "combat/PlayerEtcCanvas.h"

#include <gtest/gtest.h>

#include "kit/AttackTrigger.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace combat {
namespace {

class PlayerEtcCanvasTest : public SceneTest {
protected:
    PlayerEtcCanvasTest() {
        trigger = &horse.AddComponent<kit::AttackTrigger>();
        canvas.transform().SetParent(&horse.transform());
        button.transform().SetParent(&canvas.transform());
        button.AddComponent<ui::Button>();
        prompt = &e.CreateObject("activatorText", &canvas.transform()).AddComponent<ui::Text>();
        aim.transform().SetParent(&canvas.transform());
    }
    PlayerEtcCanvas& Hook(bool withAim = true) {
        return canvas.AddComponentWith<PlayerEtcCanvas>([&](PlayerEtcCanvas& c) {
            c.activatorButton = engine::Handle<engine::GameObject>(button);
            c.activatorText = engine::Handle<ui::Text>(prompt);
            if (withAim)
                c.aimIcon = engine::Handle<engine::GameObject>(aim);
        });
    }
    engine::GameObject& horse = e.CreateObject("Horse");
    engine::GameObject& canvas = e.CreateObject("PlayerCanvas");
    engine::GameObject& button = e.CreateObject("activatorButton");
    engine::GameObject& aim = e.CreateObject("aimIcon");
    ui::Text* prompt = nullptr;
    kit::AttackTrigger* trigger = nullptr;
};

TEST_F(PlayerEtcCanvasTest, TheRootsAttackTriggerGetsTheActivatorElements) {
    PlayerEtcCanvas& hook = Hook();
    RunFrames(1);
    EXPECT_EQ(hook.player.get(), &horse);
    EXPECT_TRUE(trigger->canvas.useCanvas);
    EXPECT_EQ(trigger->canvas.activatorButton.get(), &button);
    EXPECT_EQ(trigger->canvas.activatorText.get(), prompt);
    EXPECT_EQ(trigger->canvas.aimIcon.get(), &aim);
}

TEST_F(PlayerEtcCanvasTest, TheHookedButtonShowsThePromptOfTheActivationSlot) {
    Hook();
    engine::GameObject& gate = e.CreateObject("Gate");
    RunFrames(1);
    ASSERT_FALSE(button.activeSelf()) << "hidden while nothing can be acted on";
    trigger->GetActivator(gate, "Open", "Open the gate");
    EXPECT_TRUE(button.activeSelf());
    EXPECT_EQ(prompt->text, "[E] Open the gate");
}

TEST_F(PlayerEtcCanvasTest, WithAnElementMissingNothingIsHooked) {
    Hook(false);
    RunFrames(1);
    EXPECT_FALSE(trigger->canvas.useCanvas);
    EXPECT_FALSE(trigger->canvas.activatorButton);
}

TEST(PlayerEtcCanvasAlone, ARootWithoutAnAttackTriggerLeavesThePlayerUnset) {
    SceneRunner s;
    engine::GameObject& root = s.e.CreateObject("Scenery");
    engine::GameObject& canvas = s.e.CreateObject("PlayerCanvas", &root.transform());
    auto& hook = canvas.AddComponent<PlayerEtcCanvas>();
    s.RunFrames(1);
    EXPECT_FALSE(hook.player);
    EXPECT_EQ(s.ErrorLogCount(), 0);
}

TEST(PlayerEtcCanvasAlone, AGivenPlayerIsUsedWhereverTheCanvasStands) {
    SceneRunner s;
    engine::GameObject& horse = s.e.CreateObject("Horse");
    auto& trigger = horse.AddComponent<kit::AttackTrigger>();
    engine::GameObject& canvas = s.e.CreateObject("HudCanvas");
    engine::GameObject& button = s.e.CreateObject("activatorButton", &canvas.transform());
    auto& text = s.e.CreateObject("activatorText", &canvas.transform()).AddComponent<ui::Text>();
    engine::GameObject& aim = s.e.CreateObject("aimIcon", &canvas.transform());
    canvas.AddComponentWith<PlayerEtcCanvas>([&](PlayerEtcCanvas& c) {
        c.player = engine::Handle<engine::GameObject>(horse);
        c.activatorButton = engine::Handle<engine::GameObject>(button);
        c.activatorText = engine::Handle<ui::Text>(text);
        c.aimIcon = engine::Handle<engine::GameObject>(aim);
    });
    s.RunFrames(1);
    EXPECT_TRUE(trigger.canvas.useCanvas);
}

}  // namespace
}  // namespace combat
