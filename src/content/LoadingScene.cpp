// The loading screen: an overlay with a bar that follows the asynchronous load of the world.
#include "flow/loadingscene.h"
#include "SceneBuilders.h"
#include "Scenes.h"
#include "engine/Engine.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

namespace {

constexpr engine::Rect kBarRect{340, 500, 600, 40};

engine::GameObject& AddChild(engine::Engine& engine, engine::GameObject& parent, std::string name) {
    return engine.CreateObject(std::move(name), &parent.transform());
}

}  // namespace

void BuildLoadingScene(engine::Engine& engine) {
    engine::GameObject& root = engine.CreateObject("loadingscene");
    engine::GameObject& loadobj = AddChild(engine, root, "loadobj");
    loadobj.AddComponent<ui::Canvas>();

    auto& backdrop = AddChild(engine, loadobj, "background").AddComponent<ui::Image>("loading");
    backdrop.rect = {0, 0, 1280, 720};
    auto& title = AddChild(engine, loadobj, "LoadingText").AddComponent<ui::Text>("Loading...");
    title.rect = {440, 420, 400, 60};
    auto& frame = AddChild(engine, loadobj, "loadingBar").AddComponent<ui::Image>("barframe");
    frame.rect = kBarRect;
    auto& filler = AddChild(engine, loadobj, "loadingBarFiller").AddComponent<ui::Image>("bar");
    filler.rect = kBarRect;
    filler.SetFillAmount(0);

    root.AddComponentWith<flow::loadingscene>([&](flow::loadingscene& l) {
        l.loadobj = engine::Handle<engine::GameObject>(loadobj);
        l.levelName = std::string(Scenes::kMainScene);
        l.loadingBarFiller = engine::Handle<ui::Image>(filler);
    });
}

}  // namespace content
