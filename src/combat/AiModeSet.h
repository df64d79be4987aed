// An enemy's attack settings as one record, with the enemy's own defaults: the range, the
// speed, one clip per combo hit, the shot and where it leaves, and the combo's timing. Kept for
// enemy templates that want to carry an alternative attack set; the enemy itself reads its own
// fields.
#pragma once

#include <vector>

#include "animation/AnimationClip.h"
#include "audio/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Template.h"

namespace combat {

struct AiModeSet {
    float approachDistance = 2;
    float speed = 4;
    std::vector<animation::AnimationClip> attackAnimation =
        std::vector<animation::AnimationClip>(1);
    engine::TemplateRef bulletPrefab;
    engine::Handle<engine::GameObject> attackPoint;
    float attackCast = 0.3f;
    float comboDelay = 0.3f;
    float attackDelay = 0.5f;
    audio::ClipRef attackVoice;
};

}  // namespace combat
