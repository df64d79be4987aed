// An engine with the subsystems the menu behaviours use (widgets, input, application, sound,
// render settings), run at 60 frames a second, with the game's statics as a fresh run has them.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "app/Application.h"
#include "audio/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "graphics/RenderSettings.h"
#include "input/Input.h"
#include "ui/Ui.h"

namespace flow::testing {

class MenuFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    MenuFixture() {
        engine::ResetAllStatics();  // each test is a fresh run of the application
        e.AddSubsystem<input::Input>(e);
        e.AddSubsystem<ui::Ui>(e);
        e.AddSubsystem<app::Application>(e);
        e.AddSubsystem<audio::AudioSystem>(e);
        e.AddSubsystem<graphics::RenderSettings>();
    }

    void RunFor(float seconds) {
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame)
            e.Frame(kFrame);
    }
    // Lines of the log that contain `text`.
    int LogCount(std::string_view text) const { return e.log().Count(text); }
    app::Application& application() { return e.Get<app::Application>(); }
    input::Input& input() { return e.Get<input::Input>(); }

    engine::Engine e;
};

}  // namespace flow::testing
