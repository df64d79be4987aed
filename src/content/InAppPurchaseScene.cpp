// The customisation scene with the coin shop and the level grids. Until it is built, a Home button
// leads back to the main menu.
#include "PlaceholderScreen.h"
#include "SceneBuilders.h"
#include "Scenes.h"

namespace content {

void BuildInAppPurchaseScene(engine::Engine& engine) {
    engine::GameObject& canvas = BuildPlaceholderScreen(engine, Scenes::kInAppPurchase);
    AddSceneButton(canvas, "HomeButton", "Home", Scenes::kMainMenu);
}

}  // namespace content
