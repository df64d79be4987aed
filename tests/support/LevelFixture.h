// A small level scene for the behaviours of the level frame (flow), the career levels and the
// damage rules: the HUD (GUIFunctions with its joystick, control and navigation canvases, pause
// and info buttons, popups and start panel), the level clock, the outcome controller (main and
// success cameras, destroy counter, health bar, sound source), the ad object, and the career and
// race level selectors over containers of level objects, with the platform's subsystems as in a
// level and empty scenes to leave for. The save is arranged before Enter builds the scene.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "SceneRunner.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "game/Levels.h"

class LevelFixture : public SceneTest {
public:
    // Level objects under each selector's container: as many as career mode has.
    static constexpr int kLevels = game::Levels::kCareer;
    // The modes as the save holds them under "m".
    static constexpr int kCareer = 1;
    static constexpr int kRace = 3;

protected:
    LevelFixture();

    // Writes the mode under "m", the level under the mode's key ("Quest" or "Quest1") and the
    // tutorial as seen ("T"), builds the level scene and what `extra` adds to it, and runs one
    // frame, so that every start step has run.
    void Enter(int mode, int level, const std::function<void(engine::Engine&)>& extra = {});
    // Sets the level clock running with `seconds` to go, as a level's start does; for the
    // `extra` of Enter, on a level that has no level object to do it.
    static void StartClock(engine::Engine& engine, float seconds);

    flow::GUIFunctions& gui() const;
    flow::QuestManager& outcome() const;
    flow::Timer& clock() const;
};
