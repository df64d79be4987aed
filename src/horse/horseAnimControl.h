// The handle on the player's horse's animator: the eat button of a food prompt plays the meal
// through `instance`, and the scene wires the outcome controller's celebration to it.
#pragma once

#include "animation/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"

namespace horse {

class horseAnimControl final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<horseAnimControl>> instance;

    engine::Handle<animation::Animator> playerAnimator;

    // Hides the HUD and plays "H_Eat".
    void eat();
    // Plays "H_Attack_Front_Legs"; a horse (or animator) already gone plays nothing.
    void Celebrate();

protected:
    void Awake() override;

private:
    void Play(std::string_view state);
};

}  // namespace horse
