// The scene's look beyond its objects: fog, the sky and the ambient light. Add one to the
// engine (`engine.AddSubsystem<gfx::RenderSettings>()`); game code and scene builders reach it
// through `engine.Get<gfx::RenderSettings>()`.
//
// Each scene load starts from the defaults plus whatever the load itself set. The engine
// builds a scene after the frame's EndFrame (or between frames, for a first scene) and only
// then calls SceneLoaded, so resetting in SceneLoaded would wipe the builder's settings.
// Instead, from EndFrame (and from each SceneLoaded) until the next BeginFrame every write
// also goes to a fresh set of defaults; SceneLoaded makes that set current. Writes from the
// builder and from Awake / OnEnable of the new scene land in it; writes during play only
// live until the next load. (The old scene's OnDisable / OnDestroy during the unload run in
// the same window, so their writes count for the new scene.)
#pragma once

#include "Fog.h"
#include "Material.h"
#include "engine/Math.h"
#include "engine/Subsystem.h"

namespace gfx {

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

    void BeginFrame() override { loadWindow_ = false; }
    void EndFrame() override { OpenLoadWindow(); }
    void SceneLoaded() override;
    void Restart() override;

private:
    template <typename Change>
    void Write(Change change) {
        change(current_);
        if (loadWindow_)
            change(nextScene_);
    }
    void OpenLoadWindow();

    Values current_;
    Values nextScene_;        // defaults plus the writes since the window opened
    bool loadWindow_ = true;  // a scene load may be under way (no frame has begun yet)
};

}  // namespace gfx
