#include "WorldLevelFixture.h"

#include "content/Bootstrap.h"
#include "game/Scenes.h"

void WorldLevelFixture::Enter(int mode, int level, int tutorial) {
    e.prefs().SetInt("m", mode);
    e.prefs().SetInt(mode == 3 ? "Quest1" : "Quest", level);
    e.prefs().SetInt("T", tutorial);
    content::Bootstrap(e);
    e.StartIn(game::Scenes::kMainScene);
    RunFrames(2);
}
