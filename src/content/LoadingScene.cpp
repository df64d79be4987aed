// The loading screen: an overlay with a bar that follows the asynchronous load of the world.
#include "flow/loadingscene.h"
#include "SceneBuilders.h"
#include "SceneWidgets.h"
#include "Scenes.h"
#include "engine/Engine.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

// Lays out the overlay first, then adds the behaviour that needs handles to it. The chosen mode is
// not passed along: the main scene reads it from the saved "m" itself.
void BuildLoadingScene(engine::Engine& engine) {
    // Frame and filler share this rect so that the fill lines up with its frame. It is centred
    // across: 340 + 600 / 2 = 640, half of 1280.
    constexpr engine::Rect kBarRect{340, 500, 600, 40};
    engine::GameObject& root = engine.CreateObject("loadingscene");
    engine::GameObject& loadobj = AddChild(root, "loadobj");
    loadobj.AddComponent<ui::Canvas>();
    AddImage(loadobj, "background", "loading", {0, 0, 1280, 720});
    AddText(loadobj, "LoadingText", "Loading...", {440, 420, 400, 60});
    AddImage(loadobj, "loadingBar", "barframe", kBarRect);
    ui::Image& filler = AddImage(loadobj, "loadingBarFiller", "bar", kBarRect);
    filler.SetFillAmount(0);

    root.AddComponentWith<flow::loadingscene>([&](flow::loadingscene& l) {
        l.loadobj = engine::Handle<engine::GameObject>(loadobj);
        l.levelName = std::string(Scenes::kMainScene);
        l.loadingBarFiller = engine::Handle<ui::Image>(filler);
    });
}

}  // namespace content
