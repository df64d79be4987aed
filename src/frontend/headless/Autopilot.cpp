/*
 * Turns a walk target into a joystick vector in the camera's ground axes; differences are
 * flattened to y = 0 first, so height changes neither distance nor direction.
 */
#include "Autopilot.h"

namespace frontend::headless {

namespace {
engine::Vec3 OnGround(engine::Vec3 v) {
    return {v.x, 0, v.z};
}
}  // namespace

float GroundDistance(engine::Vec3 a, engine::Vec3 b) {
    return OnGround(a - b).Length();
}

engine::Vec2 SteerTowards(engine::Vec3 from, engine::Vec3 to, engine::Vec3 viewForward,
                          engine::Vec3 viewUp) {
    const engine::Vec3 way = OnGround(to - from).Normalized();
    engine::Vec3 forward = OnGround(viewForward).Normalized();
    // A view straight down has no ground direction, but its up vector then lies level and can
    // stand in.
    if (forward.SqrLength() == 0)
        forward = OnGround(viewUp).Normalized();
    if (forward.SqrLength() == 0)
        forward = engine::Vec3::Forward();
    // Left-handed, y up: right is up x forward.
    const engine::Vec3 right = engine::Cross(engine::Vec3::Up(), forward);
    // With forward (0, 0, 1), right is (1, 0, 0), so a target due +x gives {1, 0}.
    return {engine::Dot(way, right), engine::Dot(way, forward)};
}

}  // namespace frontend::headless
