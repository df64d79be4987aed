// The weather presets of a scene: plain, rain and wind, each a sky and (for rain and wind) a
// particle group. Entry 0 of the particles is never switched on by a preset.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "graphics/Material.h"

namespace extras {

class WeatherMainScene final : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> Weather_Particles;
    std::vector<graphics::MaterialRef> Sky;

    void WeatherParticles_Off();
    void Simple();
    void Rain();
    void Wind();

    void Start() override;

private:
    void Preset(std::size_t entry);
    void SetSky(std::size_t entry);
};

}  // namespace extras
