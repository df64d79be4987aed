#include "PlayerMecanimAnimationC.h"

#include <any>

#include "animation/AnimatorController.h"
#include "engine/Engine.h"
#include "input/Input.h"
#include "kit/AttackTrigger.h"

namespace freemode {

namespace {

std::string StringArg(const std::any& arg) {
    if (const auto* text = std::any_cast<std::string>(&arg))
        return *text;
    if (const auto* literal = std::any_cast<const char*>(&arg))
        return *literal;
    return {};
}

}  // namespace

PlayerMecanimAnimationC::PlayerMecanimAnimationC() {
    Answer("AttackAnimation", [this](const std::any& arg) { AttackAnimation(StringArg(arg)); });
    Answer("PlayAnim", [this](const std::any& arg) { PlayAnim(StringArg(arg)); });
    Answer("SetWeaponType", [this](const std::any& arg) {
        if (const auto* val = std::any_cast<int>(&arg))
            SetWeaponType(*val);
        else
            engine().log().Info("PlayerMecanimAnimationC: SetWeaponType needs an int");
    });
}

void PlayerMecanimAnimationC::Awake() {
    if (!player)
        player = engine::Handle<engine::GameObject>(gameObject());
    TakeModel();
    controller_ = player->GetComponent<physics::CharacterController>();
    if (auto* trigger = player->GetComponent<kit::AttackTrigger>())
        trigger->useMecanim = true;
    status_ = player->GetComponent<kit::Status>();
}

void PlayerMecanimAnimationC::TakeModel() {
    const auto* trigger = player ? player->GetComponent<kit::AttackTrigger>() : nullptr;
    mainModel_ = trigger && trigger->mainModel ? trigger->mainModel
                                               : engine::Handle<engine::GameObject>(gameObject());
    if (!animator)
        animator = mainModel_->GetComponent<animation::Animator>();
    if (!animator)
        engine().log().Info("PlayerMecanimAnimationC: " + mainModel_->name() + " has no Animator");
}

void PlayerMecanimAnimationC::AttackAnimation(const std::string& anim) {
    if (animation::Animator* a = animator.get()) {
        a->SetBool(jumpState, false);
        a->Play(anim);
    }
}

void PlayerMecanimAnimationC::PlayAnim(const std::string& anim) {
    if (animation::Animator* a = animator.get())
        a->Play(anim);
}

void PlayerMecanimAnimationC::SetWeaponType(int val) {
    animator = nullptr;
    TakeModel();
    if (animation::Animator* a = animator.get()) {
        a->SetInteger("weaponType", val);
        a->SetTrigger("changeWeapon");
    }
}

void PlayerMecanimAnimationC::Update() {
    // Movement reaches the animator only where its controller has the parameter: a model
    // without walk states stays quiet instead of complaining every frame.
    if (const auto* input = engine().TryGet<input::Input>()) {
        moveHorizontal_ = input->GetAxis("Horizontal");
        moveVertical_ = input->GetAxis("Vertical");
    }
    jumping_ = controller_ && !controller_->isGrounded();
    if (animation::Animator* a = AnimatorWith(moveHorizontalState))
        a->SetFloat(moveHorizontalState, moveHorizontal_);
    if (animation::Animator* a = AnimatorWith(moveVerticalState))
        a->SetFloat(moveVerticalState, moveVertical_);
    if (animation::Animator* a = AnimatorWith(jumpState))
        a->SetBool(jumpState, jumping_);
}

animation::Animator* PlayerMecanimAnimationC::AnimatorWith(const std::string& parameter) const {
    animation::Animator* a = animator.get();
    if (a && a->controller() && a->controller()->FindParameter(parameter) >= 0)
        return a;
    return nullptr;
}

}  // namespace freemode
