// The scene's look beyond its objects: fog, the sky and the ambient light. Add one to the
// engine (`engine.AddSubsystem<graphics::RenderSettings>()`); game code and scene builders reach it
// through `engine.Get<graphics::RenderSettings>()`.
//
// Each scene starts from the defaults: they come back once the old scene is gone and before
// the new scene's builder runs, so what the builder and the new scene's Awake / OnEnable set
// holds, and changes made during play last until the next load.
//
// The device's quality choice (fog on or off, how far the cameras see) is the exception: it is
// made once, in the main menu, and every later scene draws with it until the application
// restarts. Fog off takes away a scene's fog; fog on keeps it and ends it no further than the
// view reaches, so that it hides where the view ends.
#pragma once

#include <optional>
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

    struct DeviceQuality {
        bool fog = true;
        float viewDistance = 1000;  // the farthest any camera draws, in metres
    };

    // The scene's values, with the fog as drawn (the device's choice applied).
    const Values& values() const { return drawn_; }
    const Fog& fog() const { return drawn_.fog; }
    bool fogEnabled() const { return drawn_.fog.enabled; }
    const MaterialRef& skybox() const { return current_.skybox; }
    engine::Color ambientLight() const { return current_.ambientLight; }

    void SetFog(const Fog& fog);
    void SetFogEnabled(bool enabled);
    void SetSkybox(MaterialRef sky);
    void SetAmbientLight(engine::Color color);

    const std::optional<DeviceQuality>& deviceQuality() const { return device_; }
    void SetDeviceQuality(DeviceQuality quality);
    // How far a camera whose far clip plane is `farClip` draws under the device's choice.
    float ViewDistance(float farClip) const;

    void SceneBuilding() override;
    void Restart() override;

private:
    void Refresh();

    Values current_;  // as the scene set them
    Values drawn_;    // with the device's choice
    std::optional<DeviceQuality> device_;
};

}  // namespace graphics
