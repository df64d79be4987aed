#include "RenderSettings.h"

namespace gfx {

void RenderSettings::SetFog(const Fog& fog) {
    Write([&](Values& v) { v.fog = fog; });
}

void RenderSettings::SetFogEnabled(bool enabled) {
    Write([&](Values& v) { v.fog.enabled = enabled; });
}

void RenderSettings::SetSkybox(MaterialRef sky) {
    Write([&](Values& v) { v.skybox = sky; });
}

void RenderSettings::SetAmbientLight(engine::Color color) {
    Write([&](Values& v) { v.ambientLight = color; });
}

void RenderSettings::OpenLoadWindow() {
    loadWindow_ = true;
    nextScene_ = Values{};
}

void RenderSettings::SceneLoaded() {
    current_ = nextScene_;
    // A second load before the next frame (StartIn twice) starts from the defaults again.
    OpenLoadWindow();
}

void RenderSettings::Restart() {
    current_ = Values{};
    OpenLoadWindow();
}

}  // namespace gfx
