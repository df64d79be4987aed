/*
 * Changes a scene's sky and particles together. Every preset first switches all particle groups
 * off; rain and wind then turn on one group, and the same entry number picks the sky, so the two
 * lists must be kept in the same order.
 */
#include "WeatherMainScene.h"

#include "engine/Engine.h"
#include "graphics/RenderSettings.h"

namespace extras {

// Only the sky is set here: particle groups that the scene has on stay on until a preset is
// chosen.
void WeatherMainScene::Start() {
    SetSky(0);
}

void WeatherMainScene::WeatherParticles_Off() {
    for (const auto& particles : Weather_Particles) {
        if (engine::GameObject* p = particles.get())
            p->SetActive(false);
    }
}

void WeatherMainScene::Simple() {
    WeatherParticles_Off();
    SetSky(0);
}

void WeatherMainScene::Rain() {
    Preset(1);
}

void WeatherMainScene::Wind() {
    Preset(2);
}

void WeatherMainScene::Preset(std::size_t entry) {
    WeatherParticles_Off();
    // A short list or an empty handle leaves all particles off, and the sky is still handled
    // below.
    if (entry < Weather_Particles.size()) {
        if (engine::GameObject* p = Weather_Particles[entry].get())
            p->SetActive(true);
    }
    SetSky(entry);
}

// A scene with fewer skies than presets keeps the sky it has.
void WeatherMainScene::SetSky(std::size_t entry) {
    if (entry < Sky.size())
        engine().Get<graphics::RenderSettings>().SetSkybox(Sky[entry]);
}

}  // namespace extras
