// The main menu: where the application starts. For now its one way on is Play.
#include "PlaceholderScreen.h"
#include "SceneBuilders.h"
#include "Scenes.h"

namespace content {

void BuildMainMenuScene(engine::Engine& engine) {
    engine::GameObject& canvas = BuildPlaceholderScreen(engine, Scenes::kMainMenu);
    AddSceneButton(canvas, "PlayButton", "Play", Scenes::kModes);
}

}  // namespace content
