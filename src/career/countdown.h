// The start countdown of a race: 3, 2, 1, 0 at one-second steps of game time; at 0 the level
// clock runs, the HUD comes back and the opponents set off. It runs once, the first time its
// object is shown, and hides its own object at the end.
#pragma once

#include "animation/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Text.h"

namespace career {

class countdown final : public engine::Component {
public:
    static constexpr int kFrom = 3;

    int count = 0;  // the number on display
    engine::Handle<ui::Text> counttext;
    engine::Handle<animation::Animator> aianim;  // the first opponent: every race has one
    engine::Handle<animation::Animator> ai1, ai2, ai3;

protected:
    void Start() override;

private:
    engine::Routine CountDown(int from);
    void ShowCount();
    void Release();
};

}  // namespace career
