/*
 * Builds the horse's state machine: a bool switches between idle and walk, while eating and
 * celebrating fall back to idle by themselves.
 */
#include "HorseAnimator.h"

#include <string>

namespace content {

std::shared_ptr<const animation::AnimatorController> HorseAnim::MakeController() {
    using animation::ConditionMode;
    auto controller = std::make_shared<animation::AnimatorController>();
    // No transition leads into eat, celebrate or sleep, so they have to be started from outside
    // this table; sleep has no transition out either.
    controller->AddState(std::string(kIdle), 2.0f)
        .AddState(std::string(kWalk), 1.0f)
        .AddState(std::string(kEat), 2.5f, false)
        .AddState(std::string(kCelebrate), 1.5f, false)
        .AddState(std::string(kSleep), 2.0f, false)
        .AddParameter(std::string(kWalking), animation::ParameterType::Bool)
        .SetDefaultState(std::string(kIdle));
    controller->AddTransition(
        {std::string(kIdle), std::string(kWalk), {{std::string(kWalking), ConditionMode::If}}});
    controller->AddTransition(
        {std::string(kWalk), std::string(kIdle), {{std::string(kWalking), ConditionMode::IfNot}}});
    // A meal is eaten to its end; walking on resumes from standing.
    controller->AddTransition({std::string(kEat), std::string(kIdle), {}, 1.0f});
    // With no condition to meet, the exit time of 1 alone ends it.
    controller->AddTransition({std::string(kCelebrate), std::string(kIdle), {}, 1.0f});
    return controller;
}

}  // namespace content
