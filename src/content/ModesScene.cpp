// The mode screen as a scene of its own; Back returns to the main menu.
#include "PlaceholderScreen.h"
#include "SceneBuilders.h"
#include "Scenes.h"

namespace content {

void BuildModesScene(engine::Engine& engine) {
    engine::GameObject& canvas = BuildPlaceholderScreen(engine, scenes::kModes);
    AddSceneButton(canvas, "BackButton", "Back", scenes::kMainMenu);
}

}  // namespace content
