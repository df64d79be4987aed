// Where free mode's game over and quit lead: the title screen, with its name at the top and
// one way back, Home, to the main menu.
#include "PlaceholderScreen.h"
#include "SceneBuilders.h"
#include "game/Scenes.h"

namespace content {

void BuildTitleScene(engine::Engine& engine) {
    engine::GameObject& canvas = BuildPlaceholderScreen(engine, game::Scenes::kTitle);
    AddSceneButton(canvas, "HomeButton", "Home", game::Scenes::kMainMenu);
}

}  // namespace content
