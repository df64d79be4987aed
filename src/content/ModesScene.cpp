// The mode screen as a scene of its own: Free goes straight to the loading screen, Back returns
// to the main menu.
#include "PlaceholderScreen.h"
#include "SceneBuilders.h"
#include "Scenes.h"

namespace content {

void BuildModesScene(engine::Engine& engine) {
    engine::GameObject& canvas = BuildPlaceholderScreen(engine, Scenes::kModes);
    AddSceneButton(canvas, "FreeButton", "Free", Scenes::kLoading, 0);
    AddSceneButton(canvas, "BackButton", "Back", Scenes::kMainMenu, 1);
}

}  // namespace content
