// What the career grid (CLManager) and the race grid (CLManager1) share: the icons and locks
// drawn on the level buttons when the grid opens, and the refusal of a locked level. Each grid
// names its saved keys and what it does once a level is chosen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace flow {

class LevelGrid : public engine::Component {
public:
    // Entry i is the icon of level i + 1; at most one icon per level button after the first.
    std::vector<std::string> levelIcons;
    // Child k is the button of level k (an Image on it shows the icon); child 0 the tutorial.
    engine::Handle<engine::GameObject> container;
    engine::Handle<engine::GameObject> tutorialPan;
    std::string lockImage;
    int tut = 0;  // the default of "T", then the value read
    std::string tutorial;

    // Each level button calls this with its own level number.
    void setLevel(int selectedLevel);

protected:
    // `unlockedKey` holds the highest open level ("SavedQuest"), `chosenKey` the chosen one.
    LevelGrid(std::string_view unlockedKey, std::string_view chosenKey)
        : unlockedKey_(unlockedKey), chosenKey_(chosenKey) {}

    void Start() override;
    // An open level was chosen: store it, maybe show an ad, load the loading screen.
    virtual void Choose(int selectedLevel) = 0;

    std::string_view chosenKey() const { return chosenKey_; }

private:
    void DrawIcons(int unlocked);
    void SetSprite(int child, const std::string& sprite);
    int levelCount() const;

    std::string_view unlockedKey_;
    std::string_view chosenKey_;
};

}  // namespace flow
