/*
 * The two callbacks mirror each other; OnDisable turns the minimap on whatever its state was
 * before the camera showed.
 */
#include "successCamScript.h"

namespace career {

void successCamScript::OnEnable() {
    if (ui::Canvas* minimap = myMinimap.get())
        minimap->SetEnabled(false);
}

void successCamScript::OnDisable() {
    if (ui::Canvas* minimap = myMinimap.get())
        minimap->SetEnabled(true);
}

}  // namespace career
