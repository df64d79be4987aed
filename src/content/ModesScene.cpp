// The mode screen as a scene of its own: Career and Race go on to the customisation scene,
// Free to the loading screen, and the back key returns to the main menu.
#include <string>

#include "MenuWidgets.h"
#include "ModeChoice.h"
#include "SceneBuilders.h"
#include "Scenes.h"
#include "flow/Modes.h"
#include "ui/Canvas.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;

// The free-mode video offer's panel; what it offers comes with the rewards.
GameObject& AddVideoOffer(engine::Engine& engine, GameObject& screen) {
    GameObject& panel =
        AddPanel(engine, &screen, "watchvideoPanel", "panel", {390, 200, 500, 260}, false);
    AddText(panel, "videoOffer", "Watch a video for free mode", {410, 230, 460, 50});
    AddButton(panel, "hideCnvFreeMode", "Close", {540, 360, 200, 60},
              CallOn<flow::Modes>(screen, [](flow::Modes& m) { m.hideCnvFreeMode(); }));
    return panel;
}

}  // namespace

void BuildModesScene(engine::Engine& engine) {
    GameObject& screen =
        AddPanel(engine, nullptr, "Modes", "menu", {0, 0, 1280, 720}, true, MenuColors::kBackdrop);
    screen.AddComponent<ui::Canvas>();
    AddText(screen, "SceneName", std::string(Scenes::kModes), {440, 60, 400, 60});
    AddModeButtons(screen, screen);
    AddButton(screen, "crosspromo", "More games", {1080, 640, 180, 60},
              CallOn<flow::Modes>(screen, [](flow::Modes& m) { m.crosspromo(); }));
    GameObject& video = AddVideoOffer(engine, screen);
    GameObject& tutorialPan = AddTutorialOffer(engine, screen);
    screen.AddComponentWith<flow::Modes>([&](flow::Modes& m) {
        m.watchvideoPanel = Handle<GameObject>(video);
        m.tutorialPan = Handle<GameObject>(tutorialPan);
    });
}

}  // namespace content
