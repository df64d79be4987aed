/*
 * Flattens a view's directions onto the ground to get a pair of horizontal axes, and projects
 * ground directions onto such a pair to get stick positions.
 */
#include "GroundAxes.h"

#include "Camera.h"

namespace graphics {

GroundAxes GroundAxes::OfView(engine::Vec3 viewForward, engine::Vec3 viewUp) {
    engine::Vec3 forward = engine::OnGround(viewForward).Normalized();
    if (forward.SqrLength() == 0)
        forward = engine::OnGround(viewUp).Normalized();
    if (forward.SqrLength() == 0)
        return {};
    // Left-handed, y up: right is up x forward.
    return {forward, engine::Cross(engine::Vec3::Up(), forward)};
}

GroundAxes GroundAxes::OfCamera(const Camera* camera) {
    if (!camera)
        return {};
    return OfView(camera->transform().forward(), camera->transform().up());
}

engine::Vec2 GroundAxes::Stick(engine::Vec3 direction) const {
    const engine::Vec3 way = engine::OnGround(direction).Normalized();
    // With perpendicular unit axes the dot products undo Direction: heading along right gives (1,
    // 0).
    return {engine::Dot(way, right), engine::Dot(way, forward)};
}

}  // namespace graphics
