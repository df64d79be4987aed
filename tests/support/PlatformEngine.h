// An engine with the platform's subsystems, for tests of behaviours that read input, cast rays,
// play sounds or draw widgets, without the game's scenes:
//     engine::Engine e;
//     AddTestPlatform(e);
#pragma once

#include "app/Application.h"
#include "audio/AudioSystem.h"
#include "engine/Engine.h"
#include "graphics/Cameras.h"
#include "graphics/RenderSettings.h"
#include "input/Input.h"
#include "physics/PhysicsWorld.h"
#include "ui/Ui.h"

// In the order the game adds them: input first, so it is latched before anything reads it.
inline void AddTestPlatform(engine::Engine& e) {
    e.AddSubsystem<input::Input>(e);
    e.AddSubsystem<ui::Ui>(e);
    e.AddSubsystem<app::Application>(e);
    e.AddSubsystem<physics::PhysicsWorld>(e);
    e.AddSubsystem<audio::AudioSystem>(e);
    e.AddSubsystem<graphics::RenderSettings>();
    e.AddSubsystem<graphics::Cameras>();
}
