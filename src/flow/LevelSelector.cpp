#include "LevelSelector.h"

#include <string>

#include "GUIFunctions.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace flow {

void LevelSelector::Select(std::string_view questKey) {
    mode = game::ReadMode(prefs());
    tut = prefs().GetInt(game::Keys::T, tut);
    if (!test)
        levelno = prefs().GetInt(questKey);

    engine::GameObject* container = LevlsObj.get();
    const int count = container ? container->transform().childCount() : 0;
    if (count == 0) {
        log().Error(gameObject().name() + ": no level objects to choose from");
        ShowTutorialOfferIfDue();
        return;
    }
    if (levelno < 0 || levelno >= count) {
        log().Error(gameObject().name() + ": level " + std::to_string(levelno) + " (\"" +
                    std::string(questKey) + "\") names no level object; playing level 0");
        levelno = 0;
    }
    // The level comes on before the tutorial offer: the offer marks the tutorial as seen when
    // it opens, and the level's opening must still see it due.
    container->transform().GetChild(levelno)->gameObject().SetActive(true);
    ShowTutorialOfferIfDue();
}

void LevelSelector::ShowTutorialOfferIfDue() {
    if (tut != 0 || mode != game::Mode::Career)
        return;
    if (GUIFunctions* gui = GUIFunctions::Instance->get(); gui && gui->tutorialPan)
        gui->tutorialPan->SetActive(true);
}

}  // namespace flow
