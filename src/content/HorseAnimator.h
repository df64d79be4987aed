// The placeholder horse's animator: standing, walking, eating and the celebration of a won
// level, until the real horse brings its own controller. The mover sets `kWalking`; the feeding
// spot plays `kEat` and the outcome controller `kCelebrate`, both returning to standing when
// their clip ends.
#pragma once

#include <memory>
#include <string_view>

#include "animation/AnimatorController.h"

namespace content {

struct HorseAnim {
    static constexpr std::string_view kIdle = "Idle";
    static constexpr std::string_view kWalk = "Walk";
    static constexpr std::string_view kEat = "H_Eat";
    static constexpr std::string_view kCelebrate = "H_Attack_Front_Legs";
    static constexpr std::string_view kSleep = "H_Death01";  // lies down to sleep, and stays
    static constexpr std::string_view kWalking = "walking";  // bool: Idle <-> Walk

    static std::shared_ptr<const animation::AnimatorController> MakeController();
};

}  // namespace content
