#include "MapCarry.h"

#include "engine/Engine.h"
#include "extras/DontDestroyOnloadC.h"
#include "game/Mode.h"
#include "game/Scenes.h"

namespace freemode {

void MapCarry::SceneUnloading(std::string_view next) {
    if (!game::Scenes::IsFreeMap(engine_.activeScene()))
        return;
    // The world scene is a free-mode map only in free mode: a level there starts clean.
    const game::Mode mode = game::ReadMode(engine_.prefs());
    const bool freeMode = mode != game::Mode::Career && mode != game::Mode::Race;
    if (freeMode && game::Scenes::IsFreeMap(next))
        return;
    std::vector<engine::GameObject*> carried;
    engine_.ForEachObject([&](engine::GameObject& object) {
        if (object.GetComponent<extras::DontDestroyOnloadC>())
            carried.push_back(&object);
    });
    for (engine::GameObject* object : carried)
        engine_.MoveToActiveScene(*object);
}

}  // namespace freemode
