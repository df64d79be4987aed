// Where a character controller's last move touched something.
#pragma once

namespace physics {

// Works as a bit mask: Sides | Below is 1 | 4 = 5, for which HasFlag confirms both and denies
// Above, while asking it for None gives false.
enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags f) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(f)) != 0;
}

}  // namespace physics
