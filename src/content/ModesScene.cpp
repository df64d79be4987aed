// The mode screen as a scene of its own: Career and Race go on to the customisation scene,
// Free to the loading screen (through the video offer until free mode counts as unlocked), and
// the back key returns to the main menu.
#include <string>

#include "ModeChoice.h"
#include "NoVideoLine.h"
#include "SceneBuild.h"
#include "SceneBuilders.h"
#include "SceneWidgets.h"
#include "flow/Modes.h"
#include "game/Scenes.h"
#include "ui/Canvas.h"

namespace content {

namespace {

using engine::GameObject;

}  // namespace

void BuildModesScene(engine::Engine& engine) {
    SceneBuild build(engine, game::Scenes::kModes);
    GameObject& screen = AddPanel(
        engine, nullptr,
        {.name = "Modes", .rect = kWholeScreen, .sprite = "menu", .color = MenuColors::kBackdrop});
    screen.AddComponent<ui::Canvas>();
    AddText(screen, "modeTitle", "Choose a mode", {.x = 440, .y = 60, .width = 400, .height = 60});
    AddModeButtons(build, screen, "Modes");
    build.OnClick(AddButton(screen, "crosspromo", "More games",
                            {.x = 1080, .y = 640, .width = 180, .height = 60}),
                  "Modes", &flow::Modes::crosspromo);
    AddTutorialOffer(build, screen);
    AddNoVideoNotice(screen);
    screen.AddComponentWith<flow::Modes>([&](flow::Modes& m) {
        LinkVideoOffer(build, m, "Modes");
        build.Link(m, "tutorialPan", m.tutorialPan, "Modes/tutorialPan");
    });
    build.Wire();
}

}  // namespace content
