/*
 * Applies one world-space turn to both the offset from the point and the rotation, so the distance
 * stays the same.
 */
#include "Orbit.h"

namespace kit {

void RotateAround(engine::Transform& transform, engine::Vec3 point, engine::Vec3 axis,
                  float degrees) {
    const engine::Quat turn = engine::Quat::AngleAxis(degrees, axis);
    transform.SetPositionAndRotation(point + turn * (transform.position() - point),
                                     turn * transform.rotation());
}

}  // namespace kit
