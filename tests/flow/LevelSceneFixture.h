// A small level scene for the level frame's behaviours: the selector of the mode over a
// container of level objects, the HUD (GUIFunctions) with its popups, the level clock, the
// outcome controller and the ad object, with empty scenes to leave for. The save is arranged
// before Enter builds the scene.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/Engine.h"

namespace flow {
class GUIFunctions;
class QuestManager;
class Timer;
}  // namespace flow

namespace flow::testing {

class LevelSceneFixture : public ::testing::Test {
public:
    static constexpr int kLevels = 14;
    static constexpr float kFrame = 1.0f / 60;

protected:
    LevelSceneFixture();
    ~LevelSceneFixture() override;

    // Writes "m" and the level under the mode's key ("Quest" or "Quest1"), builds the scene and
    // runs one frame, so that every start step has run.
    void Enter(int mode, int level);
    void RunFor(float seconds);
    int LogCount(std::string_view text) const;
    bool Active(std::string_view name) const;

    GUIFunctions& gui() const;
    QuestManager& outcome() const;
    Timer& clock() const;

    engine::Engine e;
};

}  // namespace flow::testing
