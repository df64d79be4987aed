// A view's axes on the ground. Controls move the horse relative to the view (stick up: away
// from the camera, stick right: to the camera's right), so every controller, the script
// player's autopilot and the tests that steer share this one mapping between a stick position
// and a direction on the ground.
#pragma once

#include "engine/Math.h"

namespace graphics {

class Camera;

struct GroundAxes {
    engine::Vec3 forward = engine::Vec3::Forward();
    engine::Vec3 right = engine::Vec3::Right();

    // A view looking along `viewForward` with `viewUp` as its up. A view looking straight down
    // goes by its up; one with neither on the ground by the world's axes.
    static GroundAxes OfView(engine::Vec3 viewForward, engine::Vec3 viewUp);
    // The camera's; the world's axes without one.
    static GroundAxes OfCamera(const Camera* camera);

    // The ground direction a stick position asks for (as long as the stick is pushed).
    engine::Vec3 Direction(engine::Vec2 stick) const { return right * stick.x + forward * stick.y; }
    // The stick position that heads along `direction` (its height ignored): unit length, or
    // zero for no direction on the ground.
    engine::Vec2 Stick(engine::Vec3 direction) const;
};

}  // namespace graphics
