// The character's activation slot: who holds it, what frees it, its "[E] " prompt, and the
// action key and the hooked button both sending the holder its message.
#include <gtest/gtest.h>

#include "CharacterScene.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace kit::testing {
namespace {

// Counts the messages an activated object receives.
class Doorbell final : public engine::Component {
public:
    Doorbell() {
        Answer("Open", [this] { ++opened; });
    }
    int opened = 0;
};

class ActivatorSlotTest : public ::testing::Test {
protected:
    ActivatorSlotTest() {
        gate = &s.e.CreateObject("Gate").AddComponent<Doorbell>();
        barn = &s.e.CreateObject("Barn").AddComponent<Doorbell>();
        button = &s.e.CreateObject("activatorButton").AddComponent<ui::Button>();
        button->rect = {0, 0, 100, 40};
        text = &s.e.CreateObject("activatorText").AddComponent<ui::Text>();
        aim = &s.e.CreateObject("aimIcon");
        aim->SetActive(false);
        s.trigger->canvas = {
            .activatorButton = engine::Handle<engine::GameObject>(button->gameObject()),
            .activatorText = engine::Handle<ui::Text>(text),
            .aimIcon = engine::Handle<engine::GameObject>(aim),
            .useCanvas = true};
        s.RunFrames(1);
    }
    bool ButtonShown() const { return button->gameObject().activeSelf(); }
    void PressE() {
        s.in.QueueKeyPress("e");
        s.RunFrames(2);
    }

    CharacterScene s;
    Doorbell* gate = nullptr;
    Doorbell* barn = nullptr;
    ui::Button* button = nullptr;
    ui::Text* text = nullptr;
    engine::GameObject* aim = nullptr;
};

TEST_F(ActivatorSlotTest, AFreeSlotTakesTheObjectAndShowsItsPrompt) {
    EXPECT_FALSE(ButtonShown()) << "no button while the slot is free";
    EXPECT_TRUE(aim->activeSelf()) << "the aim mark shows with the hooked canvas";
    s.trigger->GetActivator(gate->gameObject(), "Open", "Open the gate");
    EXPECT_EQ(text->text, "[E] Open the gate");
    EXPECT_TRUE(ButtonShown());
    PressE();
    EXPECT_EQ(gate->opened, 1);
}

TEST_F(ActivatorSlotTest, TheButtonDoesWhatTheKeyDoes) {
    s.trigger->GetActivator(gate->gameObject(), "Open", "Open the gate");
    s.RunFrames(1);
    ASSERT_TRUE(button->Press());
    s.RunFrames(1);
    EXPECT_EQ(gate->opened, 1);
}

TEST_F(ActivatorSlotTest, AHeldSlotRefusesAnotherObject) {
    s.trigger->GetActivator(gate->gameObject(), "Open", "Open the gate");
    s.trigger->GetActivator(barn->gameObject(), "Open", "Enter the barn");
    EXPECT_EQ(text->text, "[E] Open the gate");
    PressE();
    EXPECT_EQ(gate->opened, 1);
    EXPECT_EQ(barn->opened, 0);
}

TEST_F(ActivatorSlotTest, TheHolderMayRenewItsPrompt) {
    s.trigger->GetActivator(gate->gameObject(), "Open", "Open the gate");
    s.trigger->GetActivator(gate->gameObject(), "Open", "Close the gate");
    EXPECT_EQ(text->text, "[E] Close the gate");
}

TEST_F(ActivatorSlotTest, AGoneHolderFreesTheSlot) {
    s.trigger->GetActivator(gate->gameObject(), "Open", "Open the gate");
    s.e.Destroy(&gate->gameObject());
    s.RunFrames(2);
    EXPECT_FALSE(s.trigger->activator().held());
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(text->text, "");
    s.trigger->GetActivator(barn->gameObject(), "Open", "Enter the barn");
    EXPECT_EQ(text->text, "[E] Enter the barn");
    PressE();
    EXPECT_EQ(barn->opened, 1);
}

TEST_F(ActivatorSlotTest, OnlyTheHolderCanRemoveItself) {
    s.trigger->GetActivator(gate->gameObject(), "Open", "Open the gate");
    s.trigger->RemoveActivator(barn->gameObject());
    EXPECT_EQ(text->text, "[E] Open the gate");
    EXPECT_TRUE(ButtonShown());
    s.trigger->RemoveActivator(gate->gameObject());
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(ButtonShown());
    PressE();
    EXPECT_EQ(gate->opened, 0) << "a freed slot sends nothing";
}

TEST(ActivatorSlotWithoutCanvas, TheKeyStillSends) {
    CharacterScene s;
    auto& gate = s.e.CreateObject("Gate").AddComponent<Doorbell>();
    s.RunFrames(1);
    s.trigger->GetActivator(gate.gameObject(), "Open", "Open the gate");
    EXPECT_EQ(s.trigger->activator().prompt(), "[E] Open the gate");
    s.in.QueueKeyPress("e");
    s.RunFrames(2);
    EXPECT_EQ(gate.opened, 1);
}

TEST(AttackTriggerCamera, TheMainCameraIsFoundByItsTag) {
    CharacterScene s;
    engine::GameObject& camera = s.e.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    s.RunFrames(1);
    EXPECT_EQ(AttackTrigger::mainCam->get(), &camera);
}

}  // namespace
}  // namespace kit::testing
