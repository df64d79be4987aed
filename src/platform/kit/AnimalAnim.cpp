#include "AnimalAnim.h"

#include <string>

namespace kit {

std::shared_ptr<const animation::AnimatorController> AnimalAnim::MakeController() {
    using animation::ConditionMode;
    const std::string idle(kIdle), walk(kWalk), run(kRun), walking(kWalking), running(kRunning);
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState(idle, 2.0f)
        .AddState(walk, 1.0f)
        .AddState(run, 0.6f)
        .AddState(std::string(kEat), 2.5f, false)
        // Lying down to sleep holds its last pose: nothing gets up from it.
        .AddState(std::string(kSleep), 2.0f, false)
        .AddState(std::string(kCelebrate), 1.5f, false)
        .AddParameter(walking, animation::ParameterType::Bool)
        .AddParameter(running, animation::ParameterType::Bool)
        .SetDefaultState(idle);
    controller->AddTransition({idle, walk, {{walking, ConditionMode::If}}});
    controller->AddTransition({walk, idle, {{walking, ConditionMode::IfNot}}});
    controller->AddTransition({walk, run, {{running, ConditionMode::If}}});
    controller->AddTransition({run, walk, {{running, ConditionMode::IfNot}}});
    controller->AddTransition({run, idle, {{walking, ConditionMode::IfNot}}});
    // A meal and a celebration are played to their end; moving on resumes from standing.
    controller->AddTransition({std::string(kEat), idle, {}, 1.0f});
    controller->AddTransition({std::string(kCelebrate), idle, {}, 1.0f});
    return controller;
}

}  // namespace kit
