// The real game (content::Bootstrap) entered on a level of its world scene, from a save that
// names the mode and the level, run by the scene runner at 60 frames a second.
#pragma once

#include <gtest/gtest.h>

#include "SceneRunner.h"

class WorldLevelFixture : public SceneTest {
protected:
    // Writes the mode under "m", the level under the mode's key ("Quest", or "Quest1" in race
    // mode 3) and the tutorial flag "T", starts the game in its world scene and runs two
    // frames: the selector switches the level on at its start, the level's own start comes in
    // the next frame.
    void Enter(int mode, int level, int tutorial = 1);
};
