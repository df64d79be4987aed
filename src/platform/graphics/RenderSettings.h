// The scene's look beyond its objects: fog, the sky and the ambient light. Add one to the
// engine (`engine.AddSubsystem<graphics::RenderSettings>()`); game code and scene builders reach it
// through `engine.Get<graphics::RenderSettings>()`.
//
// Each scene starts from the defaults: they come back once the old scene is gone and before
// the new scene's builder runs, so what the builder and the new scene's Awake / OnEnable set
// holds, and changes made during play last until the next load.
#pragma once

#include <utility>

#include "Fog.h"
#include "Material.h"
#include "engine/Math.h"
#include "engine/Subsystem.h"

namespace graphics {

class RenderSettings : public engine::Subsystem {
public:
    struct Values {
        Fog fog;
        MaterialRef skybox;  // nullptr: the camera's background colour
        engine::Color ambientLight{0.21f, 0.23f, 0.26f, 1};
    };

    const Values& values() const { return current_; }
    const Fog& fog() const { return current_.fog; }
    bool fogEnabled() const { return current_.fog.enabled; }
    const MaterialRef& skybox() const { return current_.skybox; }
    engine::Color ambientLight() const { return current_.ambientLight; }

    void SetFog(const Fog& fog);
    void SetFogEnabled(bool enabled);
    void SetSkybox(MaterialRef sky);
    void SetAmbientLight(engine::Color color);

    void SceneBuilding() override { current_ = Values{}; }
    void Restart() override { current_ = Values{}; }

private:
    Values current_;
};

}  // namespace graphics
