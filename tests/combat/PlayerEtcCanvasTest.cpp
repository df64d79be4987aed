// The character's canvas hands its elements to the character's kit parts when it first comes on:
// the action button, prompt and aim mark to the attack trigger, the stamina bar to the input
// controller, the enemy's bar to the enemy health display; each only when all its elements are
// there.
#include "combat/PlayerEtcCanvas.h"

#include <gtest/gtest.h>

#include <functional>

#include "input/Input.h"
#include "kit/AttackTrigger.h"
#include "kit/EnemyHealthDisplay.h"
#include "kit/PlayerInputController.h"
#include "physics/CharacterController.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"
#include "ui/Image.h"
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
    PlayerEtcCanvas& Hook(bool withAim = true,
                          const std::function<void(PlayerEtcCanvas&)>& more = {}) {
        return canvas.AddComponentWith<PlayerEtcCanvas>([&](PlayerEtcCanvas& c) {
            c.activatorButton = engine::Handle<engine::GameObject>(button);
            c.activatorText = engine::Handle<ui::Text>(prompt);
            if (withAim)
                c.aimIcon = engine::Handle<engine::GameObject>(aim);
            if (more)
                more(c);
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

// The stamina bar goes to the input controller and the enemy's bar to the enemy health display,
// each only when all its elements are there; a canvas without the stamina elements still hooks
// the action button and the enemy's bar.
TEST_F(PlayerEtcCanvasTest, TheStaminaAndEnemyBarsGoToTheirKitParts) {
    e.AddSubsystem<input::Input>(e);
    horse.AddComponent<physics::CharacterController>();
    auto& input = horse.AddComponent<kit::PlayerInputController>();
    auto& enemyBar = horse.AddComponent<kit::EnemyHealthDisplay>();
    engine::GameObject& staminaBorder = e.CreateObject("staminaBorder", &canvas.transform());
    auto& staminaBar =
        e.CreateObject("staminaBar", &staminaBorder.transform()).AddComponent<ui::Image>();
    engine::GameObject& monHpBorder = e.CreateObject("monHpBorder", &canvas.transform());
    auto& monHpBar = e.CreateObject("monHpBar", &monHpBorder.transform()).AddComponent<ui::Image>();
    auto& enemyName =
        e.CreateObject("enemyName", &monHpBorder.transform()).AddComponent<ui::Text>();
    Hook(true, [&](PlayerEtcCanvas& hook) {
        hook.staminaBorder = engine::Handle<engine::GameObject>(staminaBorder);
        hook.staminaBar = engine::Handle<ui::Image>(staminaBar);
        hook.monHpBorder = engine::Handle<engine::GameObject>(monHpBorder);
        hook.monHpBar = engine::Handle<ui::Image>(monHpBar);
        hook.enemyName = engine::Handle<ui::Text>(enemyName);
    });
    RunFrames(1);
    EXPECT_TRUE(input.useCanvas);
    EXPECT_EQ(input.staminaBar.get(), &staminaBar);
    EXPECT_EQ(input.staminaBorder.get(), &staminaBorder);
    EXPECT_TRUE(enemyBar.useCanvas);
    EXPECT_EQ(enemyBar.border.get(), &monHpBorder);
    EXPECT_EQ(enemyBar.hpBar.get(), &monHpBar);
    EXPECT_EQ(enemyBar.enemyName.get(), &enemyName);
}

TEST_F(PlayerEtcCanvasTest, WithoutTheStaminaElementsTheOthersAreStillHooked) {
    e.AddSubsystem<input::Input>(e);
    horse.AddComponent<physics::CharacterController>();
    auto& input = horse.AddComponent<kit::PlayerInputController>();
    auto& enemyBar = horse.AddComponent<kit::EnemyHealthDisplay>();
    engine::GameObject& monHpBorder = e.CreateObject("monHpBorder", &canvas.transform());
    auto& monHpBar = e.CreateObject("monHpBar", &monHpBorder.transform()).AddComponent<ui::Image>();
    auto& enemyName =
        e.CreateObject("enemyName", &monHpBorder.transform()).AddComponent<ui::Text>();
    Hook(true, [&](PlayerEtcCanvas& hook) {
        hook.monHpBorder = engine::Handle<engine::GameObject>(monHpBorder);
        hook.monHpBar = engine::Handle<ui::Image>(monHpBar);
        hook.enemyName = engine::Handle<ui::Text>(enemyName);
    });
    RunFrames(1);
    EXPECT_FALSE(input.useCanvas);
    EXPECT_TRUE(trigger->canvas.useCanvas);
    EXPECT_TRUE(enemyBar.useCanvas);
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
