// The horse's animator: standing, walking, running, eating, lying down and the celebration of
// a won level. The controller sets `kWalking` and `kRunning`; eating, lying down and the
// celebration are played by name and return to standing when their clip ends.
#pragma once

#include <memory>
#include <string_view>

#include "animation/AnimatorController.h"

namespace kit {

struct AnimalAnim {
    static constexpr std::string_view kIdle = "Idle";
    static constexpr std::string_view kWalk = "Walk";
    static constexpr std::string_view kRun = "Run";
    static constexpr std::string_view kEat = "H_Eat";
    static constexpr std::string_view kSleep = "H_Death01";
    static constexpr std::string_view kCelebrate = "H_Attack_Front_Legs";
    static constexpr std::string_view kWalking = "walking";  // bool: standing <-> moving
    static constexpr std::string_view kRunning = "running";  // bool: walk <-> run

    static std::shared_ptr<const animation::AnimatorController> MakeController();
};

}  // namespace kit
