// An enemy that casts a skill now and then (the fox's fire): while its AI has someone to
// chase, every `interval` seconds of game time it asks the AI to cast `skill` (the AI's own
// rules decide whether the cast goes: range, a wall, a stun, a cast already running). Nothing
// builds up while there is no one to chase: the first cast comes `interval` after one is found.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Template.h"

namespace combat {

class AiNavMesh;

class TimedSkill final : public engine::Component {
public:
    engine::TemplateRef skill;  // the skill's projectile
    float castTime = 0.6f;      // seconds from the start of the cast to the shot
    float delay = 0.5f;         // seconds after the shot before the enemy acts again
    std::string animation;      // the cast's clip or state
    float range = 12;           // the cast goes only at someone nearer than this
    float interval = 4;         // seconds between casts

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<AiNavMesh> ai_;
    float waited_ = 0;
};

}  // namespace combat
