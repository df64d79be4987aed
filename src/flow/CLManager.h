// The career level grid of the customisation scene: "SavedQuest" says which levels are open,
// the chosen one goes to "Quest".
#pragma once

#include "LevelGrid.h"

namespace flow {

class CLManager final : public LevelGrid {
public:
    CLManager() : LevelGrid("SavedQuest", "Quest") {}

protected:
    void Choose(int selectedLevel) override;
};

}  // namespace flow
