// A box in the scene that the navigation mesh is built from: the object's transform with a
// centre offset and a size in its own axes (as a box collider has). NavSurface and
// NavObstacle say what the box means.
#pragma once

#include <array>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace nav {

class NavBox : public engine::Component {
public:
    engine::Vec3 center{};  // in the object's own axes
    engine::Vec3 size =
        engine::Vec3::One();  // in the object's own axes (negative reads as its size)

    // The eight world corners: index bit 0 picks +x, bit 1 +y, bit 2 +z (in the box's axes).
    // Absent when the transform or the settings are not finite.
    std::optional<std::array<engine::Vec3, 8>> WorldCorners() const;
};

}  // namespace nav
