// The loading screen: an overlay with the game's name, the player's horse and a bar that follows
// the asynchronous load of the world.
#include "flow/loadingscene.h"
#include "HorsePicture.h"
#include "SceneBuild.h"
#include "SceneBuilders.h"
#include "SceneWidgets.h"
#include "engine/Engine.h"
#include "game/Scenes.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

void BuildLoadingScene(engine::Engine& engine) {
    constexpr engine::Rect kBarRect{.x = 340, .y = 500, .width = 600, .height = 40};
    SceneBuild build(engine, game::Scenes::kLoading);
    engine::GameObject& root = engine.CreateObject("loadingscene");
    engine::GameObject& loadobj = AddChild(root, "loadobj");
    loadobj.AddComponent<ui::Canvas>();
    AddPicture(loadobj, "background", "loading", kWholeScreen, MenuColors::kBackdrop);
    AddGameTitle(loadobj, {.x = 390, .y = 90, .width = 500, .height = 110});
    AddHorsePicture(loadobj, "loadingHorse", {.x = 520, .y = 210, .width = 240, .height = 190},
                    engine.prefs());
    AddText(loadobj, "LoadingText", "Loading...", {.x = 440, .y = 420, .width = 400, .height = 60});
    AddImage(loadobj, "loadingBar", "barframe", kBarRect);
    AddChild(loadobj, "loadingBarFiller")
        .AddComponentWith<ui::Image>(
            [&](ui::Image& filler) {
                filler.rect = kBarRect;
                filler.SetFillAmount(0);
            },
            "bar");

    root.AddComponentWith<flow::loadingscene>([&](flow::loadingscene& l) {
        build.Link(l, "loadobj", l.loadobj, "loadingscene/loadobj");
        l.levelName = std::string(game::Scenes::kMainScene);
        build.Link(l, "loadingBarFiller", l.loadingBarFiller, "loadobj/loadingBarFiller");
    });
    build.Wire();
}

}  // namespace content
