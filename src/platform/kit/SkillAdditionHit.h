// One extra hit of a multi-hit skill: after the skill's first shot, each extra hit plays its
// own clip, waits its own cast time, fires its own projectile and waits its own delay.
#pragma once

#include <string>

#include "audio/AudioClip.h"
#include "engine/Template.h"

namespace kit {

struct SkillAdditionHit {
    engine::TemplateRef skillPrefab;
    std::string skillAnimation;  // legacy clip name
    std::string mecanimTriggerName;
    float castTime = 0.5f;
    float skillDelay = 0.3f;
    audio::ClipRef soundEffect;
};

}  // namespace kit
