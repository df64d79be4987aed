// The career level grid of the customisation scene: "SavedQuest" says which levels are open,
// the chosen one goes to "Quest".
#pragma once

#include "LevelGrid.h"
#include "game/PrefKeys.h"

namespace flow {

class CLManager final : public LevelGrid {
public:
    CLManager() : LevelGrid(game::Keys::SavedQuest, game::Keys::Quest) {}

protected:
    void Choose(int selectedLevel) override;
};

}  // namespace flow
