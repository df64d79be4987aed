// A camera: the point of view the renderer draws from and that game code turns screen taps
// into rays with. It looks along its transform's forward (+z), y up, x right.
//
// A camera takes part while it is enabled on an active object: it registers then with the
// engine's Cameras subsystem, which must have been added (a missing one is logged).
//
// Screen points are pixels with the origin at the top left and y growing downwards; the
// screen size is passed in because the window (or the script player's virtual screen) owns it.
#pragma once

#include "Mat4.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Engine;
}

namespace graphics {

class Camera : public engine::Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Of all enabled cameras on active objects, the one of greatest depth is the view.
    float depth = 0;
    // What the renderer clears to where no sky is set.
    engine::Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    // A ray from the near plane through the screen point, along the view; its direction is unit
    // length. Through the screen centre it is the camera's forward.
    engine::Ray ScreenPointToRay(engine::Vec2 screenPoint, engine::Vec2 screenSize) const;
    // x, y: pixels from the top left; z: distance in front of the camera along its forward
    // (negative behind it, where x and y are the mirrored projection). A non-finite point
    // gives (0, 0, -1).
    engine::Vec3 WorldToScreenPoint(engine::Vec3 world, engine::Vec2 screenSize) const;

    // World to view space (camera at the origin looking along +z).
    Mat4 ViewMatrix() const;
    // View to clip space for a viewport of the given width / height.
    Mat4 ProjectionMatrix(float aspect) const;

    // The view: the enabled camera on an active object with the greatest depth; among equal
    // depths the one enabled most recently, so switching a camera on shows it. nullptr when
    // there is none, and without a Cameras subsystem in `engine`. Valid for this frame only:
    // keep a Handle<Camera> across frames.
    static Camera* Current(engine::Engine& engine);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Lens values made safe to divide by; bad scene values are logged once per camera.
    struct Lens {
        float fov, nearPlane, farPlane;
    };
    Lens SafeLens() const;
    float SafeAspect(engine::Vec2 screenSize) const;
    void Warn(const char* what) const;

    mutable bool warned_ = false;
};

}  // namespace graphics
