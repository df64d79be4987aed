#include "Bootstrap.h"

#include <string>
#include <utility>

#include "SceneBuilders.h"
#include "app/Application.h"
#include "audio/AudioSystem.h"
#include "engine/Engine.h"
#include "freemode/MapCarry.h"
#include "game/Scenes.h"
#include "graphics/Cameras.h"
#include "graphics/RenderSettings.h"
#include "input/Input.h"
#include "nav/NavWorld.h"
#include "physics/PhysicsWorld.h"
#include "sdk/MobileAds.h"
#include "sdk/UserConsent.h"
#include "sdk/VideoAds.h"
#include "ui/Ui.h"

namespace content {

void AddPlatformSubsystems(engine::Engine& engine, std::unique_ptr<audio::AudioOutput> sound) {
    // In frame order: the input is latched first (and hands the widgets the pointer), the
    // physics step comes before the navigation agents move, the mixer runs after drawing.
    engine.AddSubsystem<input::Input>(engine);
    engine.AddSubsystem<ui::Ui>(engine);
    engine.AddSubsystem<app::Application>(engine);
    engine.AddSubsystem<physics::PhysicsWorld>(engine);
    engine.AddSubsystem<nav::NavWorld>(engine);
    engine.AddSubsystem<audio::AudioSystem>(engine, std::move(sound));
    engine.AddSubsystem<graphics::RenderSettings>();
    engine.AddSubsystem<graphics::Cameras>();
    // The SDKs hand their answers out right after input, before any game code of the frame.
    engine.AddSubsystem<sdk::MobileAds>(engine);
    engine.AddSubsystem<sdk::UserConsent>(engine);
    engine.AddSubsystem<sdk::VideoAds>(engine);
}

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(std::string(game::Scenes::kMainMenu), BuildMainMenuScene);
    engine.RegisterScene(std::string(game::Scenes::kModes), BuildModesScene);
    engine.RegisterScene(std::string(game::Scenes::kInAppPurchase), BuildInAppPurchaseScene);
    engine.RegisterScene(std::string(game::Scenes::kLoading), BuildLoadingScene);
    engine.RegisterScene(std::string(game::Scenes::kMainScene), BuildMainScene);
    engine.RegisterScene(std::string(game::Scenes::kTitle), BuildTitleScene);
    engine.RegisterScene(std::string(game::Scenes::kFarShore), BuildFarShoreScene);
    // What free mode carries from map to map stays among its maps.
    engine.AddSubsystem<freemode::MapCarry>(engine);
    // The world is ready for the loading screen in one frame: the screen holds for a time of
    // its own (flow::loadingscene), the same at every frame rate.
    engine.SetAsyncLoadFrames(1);
}

void Bootstrap(engine::Engine& engine, std::unique_ptr<audio::AudioOutput> sound) {
    AddPlatformSubsystems(engine, std::move(sound));
    RegisterScenes(engine);
}

}  // namespace content
