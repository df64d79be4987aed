// The race level grid of the customisation scene: "SavedQuest1" says which levels are open,
// the chosen one goes to "Quest1".
#pragma once

#include "LevelGrid.h"
#include "game/PrefKeys.h"

namespace flow {

class CLManager1 final : public LevelGrid {
public:
    CLManager1() : LevelGrid(game::Keys::SavedQuest1, game::Keys::Quest1) {}

protected:
    void Choose(int selectedLevel) override;
};

}  // namespace flow
