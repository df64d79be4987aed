#include "watchvideo.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/Scenes.h"

namespace rewards {

void watchvideo::VideoWatched() {
    prefs().SetString(game::Keys::FreeModeLock, game::kFreeModeUnlocked);
    engine().LoadScene(game::Scenes::kModes);
}

void watchvideo::ifVideoNotWatched() {
    engine().LoadScene(game::Scenes::kLoading);
}

void watchvideo::novideo() {
    if (engine::GameObject* notice = vidnotavail.get())
        notice->SetActive(false);
    if (engine::GameObject* panel = watchvideopanel.get())
        panel->SetActive(true);
}

void watchvideo::UnlockFreeMode() {
    log().Info("yes");
}

}  // namespace rewards
