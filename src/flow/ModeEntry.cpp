#include "ModeEntry.h"

#include "QuestManager.h"

namespace flow {

void EnterMode(engine::PrefStore& prefs, game::Mode mode) {
    game::WriteMode(prefs, mode);
    QuestManager::ForgetGrids();
}

}  // namespace flow
