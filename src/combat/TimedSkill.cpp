#include "TimedSkill.h"

#include "AiNavMesh.h"
#include "engine/Engine.h"

namespace combat {

void TimedSkill::Awake() {
    ai_ = gameObject().GetComponent<AiNavMesh>();
    if (!ai_)
        log().Error(gameObject().name() + ": TimedSkill has no AiNavMesh to cast with");
    if (!skill)
        log().Error(gameObject().name() + ": TimedSkill has no skill to cast");
}

void TimedSkill::Update() {
    AiNavMesh* ai = ai_.get();
    if (!ai || !skill)
        return;
    if (!ai->followTarget) {
        waited_ = 0;
        return;
    }
    waited_ += time().deltaTime();
    if (waited_ < interval)
        return;
    waited_ = 0;
    ai->ActivateSkill(skill, castTime, delay, animation, range);
}

}  // namespace combat
