// What a character may do while one of its attacks or skills plays out: step forward with the
// blow, stand still, or walk freely. The character's controller reads it from the attack trigger.
#pragma once

namespace kit {

enum class whileAtk { MeleeFwd = 0, Immobile = 1, WalkFree = 2 };

}  // namespace kit
