// A camera: the point of view the renderer draws from and that game code turns screen taps
// into rays with. It looks along its transform's forward (+z), y up, x right.
//
// A camera takes part while it is enabled on an active object: it registers then with the
// engine's Cameras subsystem, which must have been added (a missing one is logged).
//
// Screen points are pixels with the origin at the top left and y growing downwards; the
// screen size is passed in because the window (or the script player's virtual screen) owns it.
//
// A camera draws into its `rect` of the screen. The view is drawn full screen; a camera with
// a smaller rect (a minimap) is an inset the renderer draws over the view afterwards, and its
// screen points are those of its rect.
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
    // The part of the screen it draws into, as shares of the screen's width and height from
    // the top left: (0, 0, 1, 1) is the whole screen.
    engine::Rect rect{0, 0, 1, 1};

    // Draws over the whole screen (its rect covers it), so it may be the view.
    bool fullScreen() const;
    // Its rect in pixels of a screen of `screenSize`, cut to the screen; an empty or unusable
    // rect is the whole screen, logged once.
    engine::Rect PixelRect(engine::Vec2 screenSize) const;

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

    // The view: the full-screen enabled camera on an active object with the greatest depth
    // (insets never are: a minimap does not take over the screen); among equal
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
    float SafeAspect(engine::Rect pixels) const;
    void Warn(const char* what) const;

    mutable bool warned_ = false;
};

}  // namespace graphics
