/*
 * Handles the outcomes of the video offer; a watched video saves the unlock before the scene load,
 * so it is already stored when that scene starts.
 */
#include "watchvideo.h"

#include "engine/Engine.h"

namespace rewards {

void watchvideo::VideoWatched() {
    prefs().SetString("FreeModeLock", "unlocked");
    engine().LoadScene("Modes");
}

void watchvideo::ifVideoNotWatched() {
    engine().LoadScene("Loading");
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
