// How a character may move while an attack or a skill plays; weapons and skills both carry one.
#pragma once

namespace kit {

enum class whileAtk {
    MeleeFwd = 0,  // steps forward with the swing
    Immobile = 1,  // stands still until the attack ends
    WalkFree = 2,  // keeps moving as the player steers
};

}  // namespace kit
