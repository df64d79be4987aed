// On the mate of the current level: once attached it keeps turning towards the player's horse
// and runs (the bool "run" of its animator) while the horse is more than 5 units away. It moves
// only through its animation; it sets no position itself. The level's mate is `instance`.
#pragma once

#include "animation/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"

namespace career {

class mateattachdetach final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<mateattachdetach>> instance;
    // Farther than this (strictly), the mate runs to catch up.
    static constexpr float kRunDistance = 5;

    engine::Handle<engine::GameObject> myPlayer;  // its transform is followed
    engine::Handle<animation::Animator> me;
    bool atachted = false;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace career
