#include "mode_level.h"

#include "QuestManager.h"
#include "engine/Engine.h"

namespace flow {

void mode_level::Start() {
    mode = game::ReadMode(prefs());
    // Both flags false: the panels keep their scene state (the customisation screen).
    if (QuestManager::carreerlevelselction)
        ShowGrids(true, false);
    if (QuestManager::racelevelselection)
        ShowGrids(false, true);
}

void mode_level::inapp_play() {
    if (mode == game::Mode::Race)
        ShowGrids(false, true);
    else if (mode == game::Mode::Career)
        ShowGrids(true, false);
}

void mode_level::ShowGrids(bool career, bool race) {
    if (carrer_levelselection)
        carrer_levelselection->SetActive(career);
    if (racing_levelselection)
        racing_levelselection->SetActive(race);
}

}  // namespace flow
