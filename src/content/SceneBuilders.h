// One builder per scene; Bootstrap registers them under the names of game/Scenes.h.
#pragma once

namespace engine {
class Engine;
}

namespace content {

void BuildMainMenuScene(engine::Engine& engine);
void BuildModesScene(engine::Engine& engine);
void BuildInAppPurchaseScene(engine::Engine& engine);
void BuildLoadingScene(engine::Engine& engine);
void BuildMainScene(engine::Engine& engine);
void BuildTitleScene(engine::Engine& engine);
void BuildFarShoreScene(engine::Engine& engine);

}  // namespace content
