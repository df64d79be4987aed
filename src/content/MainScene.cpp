// The world, for all three modes. Until it is built, a Home button leads back to the main menu.
#include "PlaceholderScreen.h"
#include "SceneBuilders.h"
#include "Scenes.h"

namespace content {

void BuildMainScene(engine::Engine& engine) {
    engine::GameObject& canvas = BuildPlaceholderScreen(engine, scenes::kMainScene);
    AddSceneButton(canvas, "HomeButton", "Home", scenes::kMainMenu);
}

}  // namespace content
