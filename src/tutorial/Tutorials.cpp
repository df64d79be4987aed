#include "Tutorials.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/Scenes.h"

namespace tutorial {

void Tutorials::Awake() {
    Open();
}

void Tutorials::Open() {
    prefs().SetInt(game::Keys::T, 1);
    if (ui::Image* panel = tutorialPanel.get())
        panel->gameObject().SetActive(true);
}

void Tutorials::tutorialskip() {
    prefs().SetInt(game::Keys::T, 1);
    if (ui::Image* panel = tutorialPanel.get())
        panel->gameObject().SetActive(false);
    engine().LoadScene(game::Scenes::kMainScene);
}

}  // namespace tutorial
