// The placeholder horse's animator: standing, walking and eating, until the real horse brings
// its own controller. The mover sets `kWalking`; the feeding spot plays `kEat`, which returns
// to standing when its clip ends.
#pragma once

#include <memory>
#include <string_view>

#include "animation/AnimatorController.h"

namespace content {

struct HorseAnim {
    static constexpr std::string_view kIdle = "Idle";
    static constexpr std::string_view kWalk = "Walk";
    static constexpr std::string_view kEat = "H_Eat";
    static constexpr std::string_view kWalking = "walking";  // bool: Idle <-> Walk

    static std::shared_ptr<const animation::AnimatorController> MakeController();
};

}  // namespace content
