// A heal or buff skill: a projectile that, at its start, heals its caster, or everyone of the
// caster's side within `effectRadius`, by `hpRestore` give or take `variance` percent; shows the
// amount on a popup, plays the hit effect and grants the buff at each, then goes at the end of
// the frame. An area heal that finds no one stays (its motion or lifetime ends it).
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Template.h"

namespace engine {
class GameObject;
}
namespace kit {
class Status;
}

namespace combat {

class HealingSkillC final : public engine::Component {
public:
    // Passed unchanged to the status component's ApplyBuff.
    enum class buff { None = 0, Barrier = 1, MagicBarrier = 2, Brave = 3, Faith = 4 };

    int hpRestore = 0;          // per target before the spread; each target's amount is stored back
    int variance = 15;          // spread in percent, clamped to 1..100 when used (stored back)
    engine::TemplateRef Popup;  // carries a damage popup
    buff buffs = buff::None;
    int statusAmount = 0;
    float statusDuration = 5.5f;
    std::string shooterTag = "Player";
    engine::TemplateRef hitEffect;
    float effectRadius = 0;  // 0: the caster only

protected:
    // At the start rather than on waking: the shooter arms the copy (the bullet status
    // component's `shooter`) after making it.
    void Start() override;

private:
    bool OnCastersSide(const engine::GameObject& target) const;
    // False when the target has no status component (logged).
    bool Affect(engine::GameObject& target);
    void RestoreHealth(const engine::GameObject& target, kit::Status& status);
};

}  // namespace combat
