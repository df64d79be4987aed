// What a character may do while one of its attacks or skills plays out: step forward with the
// blow, stand still, or walk freely. Weapons and skills both carry one; the character's
// controller reads it from the attack trigger.
#pragma once

namespace kit {

enum class whileAtk {
    MeleeFwd = 0,  // steps forward with the swing
    Immobile = 1,  // stands still until the attack ends
    WalkFree = 2,  // keeps moving as the player steers
};

}  // namespace kit
