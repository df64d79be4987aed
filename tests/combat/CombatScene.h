// A small level for the damage and death rules: the career level selector on a chosen level,
// the outcome controller with its health bar, kill counter and success camera, and the level
// clock, running. Characters are added with the game's status component.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "combat/Status.h"
#include "engine/Engine.h"

namespace flow {
class QuestManager;
class Timer;
}  // namespace flow

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace combat::testing {

class CombatScene : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;

protected:
    CombatScene();
    ~CombatScene() override;

    // Builds the level scene on career level `level` and runs its first frame.
    void Enter(int level);
    // A character with the status component, started (one frame run).
    Status& Character(std::string tag, int health,
                      const std::function<void(Status&)>& configure = {});
    void RunFor(float seconds);
    int LogCount(std::string_view text) const;

    flow::QuestManager& outcome() const;
    flow::Timer& clock() const;
    ui::Image& healthBar() const;
    ui::Text& counter() const;
    // Completion and failure sequences the outcome controller is playing.
    std::size_t Sequences() const;
    bool SuccessCameraOn() const;

    engine::Engine e;
};

}  // namespace combat::testing
