// The loading screen: loads the world asynchronously behind a progress line.
#include "PlaceholderScreen.h"
#include "SceneBuilders.h"
#include "SceneProgressLoader.h"
#include "Scenes.h"

namespace content {

void BuildLoadingScene(engine::Engine& engine) {
    engine::GameObject& canvas = BuildPlaceholderScreen(engine, Scenes::kLoading);
    ui::Text& progress = AddTextLine(canvas, "Progress", "Loading 0%", 0);
    canvas.AddComponent<SceneProgressLoader>(std::string(Scenes::kMainScene),
                                             engine::Handle<ui::Text>(progress));
}

}  // namespace content
