/*
 * Each setter overwrites its part of `current_` at once; SetFogEnabled changes only the flag and
 * keeps the other fog values.
 */
#include "RenderSettings.h"

namespace graphics {

void RenderSettings::SetFog(const Fog& fog) {
    current_.fog = fog;
}

void RenderSettings::SetFogEnabled(bool enabled) {
    current_.fog.enabled = enabled;
}

void RenderSettings::SetSkybox(MaterialRef sky) {
    current_.skybox = std::move(sky);
}

void RenderSettings::SetAmbientLight(engine::Color color) {
    current_.ambientLight = color;
}

}  // namespace graphics
