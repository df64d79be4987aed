// One skill as the skill table describes it: what it fires, what it costs, how long it takes
// and how long it rests before it can be cast again.
#pragma once

#include <string>
#include <vector>

#include "SkillAdditionHit.h"
#include "audio/AudioClip.h"
#include "engine/Template.h"
#include "whileAtk.h"

namespace kit {

// Where a skill's projectile appears.
enum class BSpawnType { FromPlayer = 0, AtMouse = 1 };

struct SkillSetting {
    std::string skillName;
    std::string icon;
    std::string iconSprite;  // the sprite the skill shortcut shows
    engine::TemplateRef skillPrefab;
    std::string skillAnimation;  // legacy clip name
    std::string mecanimTriggerName;
    int manaCost = 10;
    float castTime = 0.5f;    // seconds from the input to the shot
    float skillDelay = 0.3f;  // seconds after the shot before the character acts again
    int coolDown = 1;         // seconds from the cast until the skill can be cast again
    std::string description;
    engine::TemplateRef castEffect;  // made at the caster when the cast begins
    std::string sendMsg;             // sent to the caster when the cast begins
    whileAtk whileAttack = whileAtk::Immobile;
    BSpawnType skillSpawn = BSpawnType::FromPlayer;
    audio::ClipRef soundEffect;
    bool requireWeapon = false;
    int requireWeaponType = 0;
    std::vector<SkillAdditionHit> multipleHit;
};

}  // namespace kit
