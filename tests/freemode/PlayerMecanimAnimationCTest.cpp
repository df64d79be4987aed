// The animator bridge of the free-mode horse: where it finds its model and animator, and the
// parameters and states it sets for attacks, played clips and weapon changes.
#include "freemode/PlayerMecanimAnimationC.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animation/AnimatorController.h"
#include "kit/AttackTrigger.h"
#include "physics/CharacterController.h"
#include "physics/PhysicsWorld.h"
#include "support/SceneRunner.h"

namespace freemode {
namespace {

using animation::ParameterType;

std::shared_ptr<const animation::AnimatorController> HorseController() {
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState("idle", 1)
        .AddState("kick1", 0.4f, false)
        .AddState("whinny", 1, false)
        .AddParameter("jump", ParameterType::Bool)
        .AddParameter("weaponType", ParameterType::Int)
        .AddParameter("changeWeapon", ParameterType::Trigger)
        .AddParameter("horizontal", ParameterType::Float)
        .AddParameter("vertical", ParameterType::Float);
    return controller;
}

class PlayerMecanimAnimationCTest : public SceneTest {
protected:
    PlayerMecanimAnimationCTest() {
        horse.SetTag("Player");
        model.transform().SetParent(&horse.transform());
        animator = &model.AddComponent<animation::Animator>(HorseController());
        trigger = &horse.AddComponentWith<kit::AttackTrigger>([&](kit::AttackTrigger& t) {
            t.mainModel = engine::Handle<engine::GameObject>(model);
        });
        bridge = &horse.AddComponent<PlayerMecanimAnimationC>();
        RunFrames(1);
    }
    engine::GameObject& horse = e.CreateObject("Horse");
    engine::GameObject& model = e.CreateObject("HorseModel");
    animation::Animator* animator = nullptr;
    kit::AttackTrigger* trigger = nullptr;
    PlayerMecanimAnimationC* bridge = nullptr;
};

TEST_F(PlayerMecanimAnimationCTest, TakesTheAttackTriggersModelAndSwitchesItToTheAnimator) {
    EXPECT_EQ(bridge->mainModel(), &model);
    EXPECT_EQ(bridge->animator.get(), animator);
    EXPECT_TRUE(trigger->useMecanim);
    EXPECT_EQ(bridge->player.get(), &horse);
}

TEST_F(PlayerMecanimAnimationCTest, AnAttackEndsTheJumpAndPlaysItsState) {
    animator->SetBool("jump", true);
    bridge->AttackAnimation("kick1");
    EXPECT_FALSE(animator->GetBool("jump"));
    EXPECT_EQ(animator->currentState(), "kick1");
}

TEST_F(PlayerMecanimAnimationCTest, TheKitReachesItByMessage) {
    horse.SendMessage("PlayAnim", std::string("whinny"));
    EXPECT_EQ(animator->currentState(), "whinny");
    horse.SendMessage("SetWeaponType", 2);
    EXPECT_EQ(animator->GetInteger("weaponType"), 2);
}

TEST_F(PlayerMecanimAnimationCTest, AWeaponChangeSetsItsTypeAndFiresTheChange) {
    bridge->SetWeaponType(3);
    EXPECT_EQ(animator->GetInteger("weaponType"), 3);
    EXPECT_TRUE(animator->GetBool("changeWeapon"));
}

TEST_F(PlayerMecanimAnimationCTest, AWeaponChangeTakesTheModelAfresh) {
    engine::GameObject& armoured = e.CreateObject("ArmouredModel");
    auto& second = armoured.AddComponent<animation::Animator>(HorseController());
    trigger->mainModel = engine::Handle<engine::GameObject>(armoured);
    bridge->SetWeaponType(1);
    EXPECT_EQ(bridge->mainModel(), &armoured);
    EXPECT_EQ(second.GetInteger("weaponType"), 1);
    EXPECT_EQ(animator->GetInteger("weaponType"), 0);
}

TEST(PlayerMecanimAnimationCFalling, OffTheGroundTheJumpParameterIsSet) {
    SceneRunner s;
    s.e.AddSubsystem<physics::PhysicsWorld>(s.e);
    engine::GameObject& horse = s.e.CreateObject("Horse");
    horse.transform().SetPosition({0, 10, 0});
    horse.AddComponent<physics::CharacterController>();
    auto& animator = horse.AddComponent<animation::Animator>(HorseController());
    horse.AddComponent<PlayerMecanimAnimationC>();
    s.RunFrames(2);
    EXPECT_TRUE(animator.GetBool("jump"));
}

TEST(PlayerMecanimAnimationCAlone, AModelWithoutMovementParametersStaysQuiet) {
    SceneRunner s;
    engine::GameObject& horse = s.e.CreateObject("Horse");
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState("idle", 1);
    horse.AddComponent<animation::Animator>(controller);
    horse.AddComponent<PlayerMecanimAnimationC>();
    s.RunFrames(3);
    EXPECT_EQ(s.ErrorLogCount(), 0);
}

TEST(PlayerMecanimAnimationCAlone, WithoutAnAttackTriggerItsOwnObjectIsTheModel) {
    SceneRunner s;
    engine::GameObject& horse = s.e.CreateObject("Horse");
    auto& animator = horse.AddComponent<animation::Animator>(HorseController());
    auto& bridge = horse.AddComponent<PlayerMecanimAnimationC>();
    s.RunFrames(1);
    EXPECT_EQ(bridge.mainModel(), &horse);
    EXPECT_EQ(bridge.animator.get(), &animator);
}

TEST(PlayerMecanimAnimationCAlone, WithoutAnAnimatorItLogsAndPlaysNothing) {
    SceneRunner s;
    engine::GameObject& horse = s.e.CreateObject("Horse");
    auto& bridge = horse.AddComponent<PlayerMecanimAnimationC>();
    s.RunFrames(1);
    bridge.AttackAnimation("kick1");
    bridge.SetWeaponType(1);
    EXPECT_GE(s.LogCount("PlayerMecanimAnimationC: Horse has no Animator"), 1);
    EXPECT_EQ(s.ErrorLogCount(), 0);
}

}  // namespace
}  // namespace freemode
