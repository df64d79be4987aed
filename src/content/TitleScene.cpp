// Where free mode's game over and quit lead: the title screen, with the game's name and the
// player's horse over the meadow (the name drops into its place), and one way back, Home, to
// the main menu.
#include "HorsePicture.h"
#include "PlaceholderScreen.h"
#include "SceneBuilders.h"
#include "SceneWidgets.h"
#include "freemode/MoveImage.h"
#include "game/Scenes.h"
#include "ui/Canvas.h"

namespace content {

void BuildTitleScene(engine::Engine& engine) {
    engine::GameObject& canvas = AddPanel(
        engine, nullptr,
        {.name = "Canvas", .rect = kWholeScreen, .sprite = "menu", .color = MenuColors::kBackdrop});
    canvas.AddComponent<ui::Canvas>();
    // The name drops in from above the screen and settles over the horse.
    constexpr engine::Rect kTitle{.x = 390, .y = 60, .width = 500, .height = 110};
    ui::Text& title = AddGameTitle(
        canvas,
        {.x = kTitle.x, .y = -kTitle.height, .width = kTitle.width, .height = kTitle.height});
    title.gameObject().AddComponentWith<freemode::MoveImage>([&](freemode::MoveImage& m) {
        m.onMoving = true;
        m.destinationPosition = {kTitle.x, kTitle.y, 0};
        m.speed = 340;  // half a second
    });
    AddHorsePicture(canvas, "titleHorse", {.x = 470, .y = 390, .width = 340, .height = 250},
                    engine.prefs());
    AddSceneButton(canvas, "HomeButton", "Home", game::Scenes::kMainMenu);
}

}  // namespace content
