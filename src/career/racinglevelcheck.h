// The finish volume of a race: the first runner through decides it. An opponent ("AI") first
// loses the race, the player's horse ("Animal") first wins it; either way everyone stops, the
// clock stops, the HUD goes, the success cameras take over and the outcome popup opens
// 3 seconds later. Later crossings change nothing: one race has one outcome, and a second
// popup over the first would let a lost race be won.
#pragma once

#include "animation/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace career {

class racinglevelcheck final : public engine::Component, public physics::TriggerReceiver {
public:
    static constexpr float kPopupDelay = 3;

    engine::Handle<engine::GameObject> maincam;          // required
    engine::Handle<animation::Animator> ai_horseanima;   // required
    engine::Handle<animation::Animator> ai_horseanima1;  // optional
    engine::Handle<animation::Animator> ai_horseanima2;  // optional
    engine::Handle<animation::Animator> ai_horseanima3;  // optional
    engine::Handle<engine::GameObject> extraoff;         // optional, hidden on a win
    engine::Handle<engine::GameObject> chechpoint;       // optional, hidden on a win

    void OnTriggerEnter(physics::Collider& other) override;

private:
    void Finish();
    engine::Routine OpenPopup(bool won);

    bool decided_ = false;
};

}  // namespace career
