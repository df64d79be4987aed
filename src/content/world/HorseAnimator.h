// The placeholder horse's animator: standing, walking and eating, until the real horse brings
// its own controller. The mover sets `kWalking`; the feeding spot plays `kEat`, which returns
// to standing when its clip ends.
#pragma once

#include <memory>
#include <string_view>

#include "animation/AnimatorController.h"

namespace content::world::horse_anim {

inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kWalk = "Walk";
inline constexpr std::string_view kEat = "H_Eat";
inline constexpr std::string_view kWalking = "walking";  // bool: Idle <-> Walk

std::shared_ptr<const anim::AnimatorController> MakeController();

}  // namespace content::world::horse_anim
