/*
 * Builds a three-state controller in which one bool switches between standing and walking, while
 * eating stands apart and leads back to standing.
 */
#include "HorseAnimator.h"

#include <string>

namespace content::world::horse_anim {

std::shared_ptr<const anim::AnimatorController> MakeController() {
    using anim::ConditionMode;
    auto controller = std::make_shared<anim::AnimatorController>();
    // No transition leads into the eating state, so it must be played by name; the walking bool
    // alone cannot start a meal.
    controller->AddState(std::string(kIdle), 2.0f)
        .AddState(std::string(kWalk), 1.0f)
        .AddState(std::string(kEat), 2.5f, false)
        .AddParameter(std::string(kWalking), anim::ParameterType::Bool)
        .SetDefaultState(std::string(kIdle));
    // This and the next transition test the same bool in opposite ways. Without either one, the
    // horse would stay stuck in walking or standing.
    controller->AddTransition(
        {std::string(kIdle), std::string(kWalk), {{std::string(kWalking), ConditionMode::If}}});
    controller->AddTransition(
        {std::string(kWalk), std::string(kIdle), {{std::string(kWalking), ConditionMode::IfNot}}});
    // A meal is eaten to its end; walking on resumes from standing.
    controller->AddTransition({std::string(kEat), std::string(kIdle), {}, 1.0f});
    return controller;
}

}  // namespace content::world::horse_anim
