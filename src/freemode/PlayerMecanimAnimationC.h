// The animator bridge of the free-mode character: the kit's attack trigger, status and
// inventory play the character's clips through it as animator states, and it feeds the
// animator the movement each frame. It answers the messages "AttackAnimation", "PlayAnim" (a
// state name) and "SetWeaponType" (an int), so kit parts reach it without knowing it.
#pragma once

#include <string>

#include "animation/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "kit/Status.h"
#include "physics/CharacterController.h"

namespace freemode {

class PlayerMecanimAnimationC final : public engine::Component {
public:
    PlayerMecanimAnimationC();

    engine::Handle<engine::GameObject> player;     // its own object when unset
    engine::Handle<animation::Animator> animator;  // the animator of the main model when unset
    std::string moveHorizontalState = "horizontal";
    std::string moveVerticalState = "vertical";
    std::string jumpState = "jump";

    // One attack's clip: the jump ends, the state plays.
    void AttackAnimation(const std::string& anim);
    void PlayAnim(const std::string& anim);
    // The equipped weapon changed: the animator switches to its set of states.
    void SetWeaponType(int val);

    engine::GameObject* mainModel() const { return mainModel_.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void TakeModel();
    // The animator, when its controller has `parameter`.
    animation::Animator* AnimatorWith(const std::string& parameter) const;

    engine::Handle<engine::GameObject> mainModel_;
    engine::Handle<physics::CharacterController> controller_;
    engine::Handle<kit::Status> status_;
    bool jumping_ = false;
    float moveHorizontal_ = 0;
    float moveVertical_ = 0;
};

}  // namespace freemode
