#include "LevelGrid.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "ui/Image.h"

namespace flow {

void LevelGrid::Start() {
    tut = prefs().GetInt(game::Keys::T, tut);
    if (tut == 0 && tutorialPan)
        tutorialPan->SetActive(true);
    // Levels 0 and 1 are always open, even on a fresh save.
    if (prefs().GetInt(unlockedKey_) <= 0)
        prefs().SetInt(unlockedKey_, 1);
    DrawIcons(prefs().GetInt(unlockedKey_));
}

void LevelGrid::DrawIcons(int unlocked) {
    if (levelCount() == 0) {
        log().Error(fmt::format("{}: the level container has no buttons, nothing drawn",
                                gameObject().name()));
        return;
    }
    // Icon i goes to child i + 1 and the lock to child i, so a lock overwrites the icon written
    // one pass earlier. With 4 buttons and `unlocked` 1, child 1 keeps its icon, child 2 gets an
    // icon and then the lock, child 3 the lock.
    for (int i = 0; i < levelCount(); ++i) {
        if (i <= unlocked && i < static_cast<int>(levelIcons.size()))
            SetSprite(i + 1, levelIcons[static_cast<std::size_t>(i)]);
        if (i > unlocked)
            SetSprite(i, lockImage);
    }
    SetSprite(0, tutorial);
}

void LevelGrid::SetSprite(int child, const std::string& sprite) {
    // More icons than buttons after the first: the extra icon has no button to go on.
    if (child >= levelCount()) {
        log().Error(fmt::format("{}: no level button {} for its icon", gameObject().name(), child));
        return;
    }
    engine::GameObject& button = container->transform().GetChild(child)->gameObject();
    if (ui::Image* image = button.GetComponent<ui::Image>())
        image->sprite = sprite;
}

// An empty handle counts as zero buttons, so DrawIcons and setLevel stop before they touch the
// container.
int LevelGrid::levelCount() const {
    engine::GameObject* levels = container.get();
    return levels ? levels->transform().childCount() : 0;
}

void LevelGrid::setLevel(int selectedLevel) {
    if (selectedLevel < 0 || selectedLevel >= levelCount()) {
        log().Error(fmt::format("{}: level {} is not on the grid, ignored", gameObject().name(),
                                selectedLevel));
        return;
    }
    prefs().SetInt(game::Keys::Crazy1, 1);
    if (prefs().GetInt(unlockedKey_) < selectedLevel) {
        log().Info("Level locked");
        return;
    }
    Choose(selectedLevel);
}

}  // namespace flow
