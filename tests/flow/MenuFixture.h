// The scene runner's engine with the subsystems the menu behaviours use (widgets, input,
// application, sound, render settings).
#pragma once

#include "app/Application.h"
#include "audio/AudioSystem.h"
#include "engine/Engine.h"
#include "graphics/RenderSettings.h"
#include "input/Input.h"
#include "support/SceneRunner.h"
#include "ui/Ui.h"

namespace flow::testing {

class MenuFixture : public SceneTest {
protected:
    MenuFixture() {
        e.AddSubsystem<input::Input>(e);
        e.AddSubsystem<ui::Ui>(e);
        e.AddSubsystem<app::Application>(e);
        e.AddSubsystem<audio::AudioSystem>(e);
        e.AddSubsystem<graphics::RenderSettings>();
    }

    app::Application& application() { return e.Get<app::Application>(); }
    input::Input& input() { return e.Get<input::Input>(); }
};

}  // namespace flow::testing
