#include "RenderSettings.h"

#include <algorithm>

namespace graphics {

void RenderSettings::Refresh() {
    drawn_ = current_;
    if (!device_)
        return;
    Fog& fog = drawn_.fog;
    if (!device_->fog) {
        fog.enabled = false;
    } else if (fog.mode == FogMode::Linear) {
        fog.end = std::min(fog.end, device_->viewDistance);
        fog.start = std::min(fog.start, fog.end);
    }
}

void RenderSettings::SetFog(const Fog& fog) {
    current_.fog = fog;
    Refresh();
}

void RenderSettings::SetFogEnabled(bool enabled) {
    current_.fog.enabled = enabled;
    Refresh();
}

void RenderSettings::SetSkybox(MaterialRef sky) {
    current_.skybox = std::move(sky);
    Refresh();
}

void RenderSettings::SetAmbientLight(engine::Color color) {
    current_.ambientLight = color;
    Refresh();
}

void RenderSettings::SetDeviceQuality(DeviceQuality quality) {
    device_ = quality;
    Refresh();
}

float RenderSettings::ViewDistance(float farClip) const {
    return device_ ? std::min(farClip, device_->viewDistance) : farClip;
}

void RenderSettings::SceneBuilding() {
    current_ = Values{};
    Refresh();
}

void RenderSettings::Restart() {
    current_ = Values{};
    device_.reset();
    Refresh();
}

}  // namespace graphics
