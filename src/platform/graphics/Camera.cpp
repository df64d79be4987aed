#include "Camera.h"

#include <fmt/format.h>

#include <cmath>

#include "Cameras.h"
#include "RenderSettings.h"
#include "engine/Engine.h"

namespace graphics {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kMinFov = 0.01f, kMaxFov = 179.0f;
constexpr float kMinNear = 0.01f;
constexpr float kDefaultFarSpan = 1000.0f;
constexpr float kMinDepth = 1e-6f;  // keeps a point in the camera's plane finite

bool Valid(Vec2 screenSize) {
    return std::isfinite(screenSize.x) && std::isfinite(screenSize.y) && screenSize.x > 0 &&
           screenSize.y > 0;
}

}  // namespace

void Camera::OnEnable() {
    if (Cameras* cameras = engine().TryGet<Cameras>()) {
        cameras->Register(*this);
    } else {
        log().Error(
            fmt::format("Camera '{}': no camera list was added to the engine; it is "
                        "never the view",
                        gameObject().name()));
    }
}

void Camera::OnDisable() {
    // A missing list is passed over quietly here because OnEnable has already logged it.
    if (Cameras* cameras = engine().TryGet<Cameras>())
        cameras->Unregister(*this);
}

void Camera::Warn(const char* what) const {
    // One flag covers every kind of problem, so after a bad field of view is logged, a bad near
    // plane on the same camera stays silent.
    if (warned_)
        return;
    warned_ = true;
    log().Error(fmt::format("Camera '{}': {}; using a safe value", gameObject().name(), what));
}

Camera::Lens Camera::SafeLens() const {
    // The device's quality choice may see less far than the scene's camera asks.
    const RenderSettings* settings = engine().TryGet<RenderSettings>();
    Lens lens{fieldOfView, nearClipPlane,
              settings ? settings->ViewDistance(farClipPlane) : farClipPlane};
    if (!(lens.fov >= kMinFov && lens.fov <= kMaxFov)) {
        Warn("field of view out of range");
        lens.fov = std::isfinite(lens.fov) ? engine::Clamp(lens.fov, kMinFov, kMaxFov) : 60.0f;
    }
    if (!(lens.nearPlane >= kMinNear) || !std::isfinite(lens.nearPlane)) {
        Warn("near clip plane not above zero");
        lens.nearPlane = kMinNear;
    }
    if (!(lens.farPlane > lens.nearPlane) || !std::isfinite(lens.farPlane)) {
        Warn("far clip plane not beyond the near one");
        lens.farPlane = lens.nearPlane + kDefaultFarSpan;
    }
    return lens;
}

float Camera::SafeAspect(engine::Rect pixels) const {
    if (Valid({pixels.width, pixels.height}))
        return pixels.width / pixels.height;
    Warn("screen size is empty");
    return 1.0f;
}

bool Camera::fullScreen() const {
    return rect.x <= 0 && rect.y <= 0 && rect.x + rect.width >= 1 && rect.y + rect.height >= 1;
}

engine::Rect Camera::PixelRect(Vec2 screenSize) const {
    const Vec2 size = Valid(screenSize) ? screenSize : Vec2{0, 0};
    const float left = std::isfinite(rect.x) ? engine::Clamp(rect.x, 0.0f, 1.0f) : 0;
    const float top = std::isfinite(rect.y) ? engine::Clamp(rect.y, 0.0f, 1.0f) : 0;
    const float right =
        std::isfinite(rect.x + rect.width) ? engine::Clamp(rect.x + rect.width, 0.0f, 1.0f) : 0;
    const float bottom =
        std::isfinite(rect.y + rect.height) ? engine::Clamp(rect.y + rect.height, 0.0f, 1.0f) : 0;
    if (!(right > left && bottom > top)) {
        Warn("its screen rect is empty");
        return {0, 0, size.x, size.y};
    }
    return {left * size.x, top * size.y, (right - left) * size.x, (bottom - top) * size.y};
}

engine::Ray Camera::ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const {
    const engine::Rect pixels = PixelRect(screenSize);
    const float aspect = SafeAspect(pixels);
    const Lens lens = SafeLens();
    const float tanHalf = std::tan(lens.fov * engine::kDeg2Rad * 0.5f);
    // Normalised device coordinates of its rect: -1..1, y up. An unusable point looks
    // straight ahead.
    Vec2 ndc{0, 0};
    if (Valid(screenSize) && std::isfinite(screenPoint.x) && std::isfinite(screenPoint.y)) {
        ndc = {2 * (screenPoint.x - pixels.x) / pixels.width - 1,
               1 - 2 * (screenPoint.y - pixels.y) / pixels.height};
    }
    const Vec3 local{ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1};
    const engine::Quat rot = transform().rotation();
    return {transform().position() + rot * (local * lens.nearPlane), (rot * local).Normalized()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    if (!world.IsFinite()) {
        Warn("world point is not finite");
        return {0, 0, -1};  // reads as behind the camera: not on screen
    }
    const engine::Rect pixels = PixelRect(screenSize);
    const float aspect = SafeAspect(pixels);
    const float tanHalf = std::tan(SafeLens().fov * engine::kDeg2Rad * 0.5f);
    const Vec3 local = transform().rotation().Inverse() * (world - transform().position());
    const float z = std::fabs(local.z) > kMinDepth ? local.z : std::copysign(kMinDepth, local.z);
    const Vec2 ndc{local.x / (z * tanHalf * aspect), local.y / (z * tanHalf)};
    return {pixels.x + (ndc.x + 1) * 0.5f * pixels.width,
            pixels.y + (1 - ndc.y) * 0.5f * pixels.height, local.z};
}

// The translation applies first, bringing the camera to the origin, and the inverse rotation then
// turns the world about it.
Mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose; its scale does not change what it sees.
    return Mat4::Rotation(transform().rotation().Inverse()) *
           Mat4::Translation(-transform().position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const Lens lens = SafeLens();
    if (!(aspect > 0) || !std::isfinite(aspect)) {
        Warn("aspect ratio not above zero");
        aspect = 1;
    }
    return Mat4::Perspective(lens.fov, aspect, lens.nearPlane, lens.farPlane);
}

Camera* Camera::Current(engine::Engine& engine) {
    const Cameras* cameras = engine.TryGet<Cameras>();
    return cameras ? cameras->Current() : nullptr;
}

}  // namespace graphics
