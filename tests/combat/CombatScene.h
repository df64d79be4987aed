// The level scene of the test kit (support/LevelFixture.h) on a chosen career level, for the
// damage and death rules: the outcome controller with its health bar, kill counter and success
// camera, and the level clock, running. Characters are added with the game's status component.
#pragma once

#include <functional>
#include <string>

#include "combat/Status.h"
#include "support/LevelFixture.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace combat::testing {

class CombatScene : public LevelFixture {
protected:
    // Builds the level scene on career level `level`, its clock running with 100 s to go, and
    // runs its first frame.
    void Enter(int level);
    // A character with the status component, started (one frame run).
    Status& Character(std::string tag, int health,
                      const std::function<void(Status&)>& configure = {});

    ui::Image& healthBar() const;
    ui::Text& counter() const;
    // Completion and failure sequences the outcome controller is playing.
    std::size_t Sequences() const;
    bool SuccessCameraOn() const;
};

}  // namespace combat::testing
