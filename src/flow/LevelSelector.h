// What the career and race level selectors (`levels`, `levels1`) share: at the start of the
// world scene they switch on the one level object the player chose, and keep its number for
// every other behaviour of the level.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/Mode.h"

namespace flow {

class LevelSelector : public engine::Component {
public:
    engine::Handle<engine::GameObject> LevlsObj;  // child k is the object of level k
    int levelno = 0;
    bool test = false;  // keep the scene's `levelno` instead of the saved one
    int tut = 0;
    game::Mode mode = game::Mode::Free;

protected:
    // Reads the mode, the tutorial flag and (unless `test`) the level saved under `questKey`,
    // then switches that level's object on. A saved number with no level object (a hand-edited
    // save) is logged and level 0 is played instead.
    void Select(std::string_view questKey);

private:
    void ShowTutorialOfferIfDue();
};

}  // namespace flow
