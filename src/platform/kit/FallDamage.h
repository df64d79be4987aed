// The fall-damage settings of a character controller: how long a fall the character survives
// unhurt and how hard a longer one hits. The controller that moves the character owns one and
// attaches its own character controller to it.
#pragma once

#include "engine/Handle.h"
#include "engine/Template.h"
#include "physics/CharacterController.h"

namespace kit {

class FallDamage {
public:
    bool enable = false;
    float minSurviveFall = 0.45f;  // seconds in the air before a landing hurts
    int damageForSeconds = 30;     // damage per second of fall beyond that
    float surviveHeight = 0.3f;
    engine::TemplateRef hitEffect;  // shown where a hurting landing happens

    void Attach(physics::CharacterController& controller) { controller_ = controller; }
    physics::CharacterController* controller() const { return controller_.get(); }

private:
    engine::Handle<physics::CharacterController> controller_;
};

}  // namespace kit
