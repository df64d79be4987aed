/*
 * Flips the state on each press and passes it to the event, the sprite and the scale.
 */
#include "SprintButtonBehaviour.h"

#include "engine/Engine.h"
#include "ui/Image.h"

namespace horse {

void SprintButtonBehaviour::Awake() {
    normalScale = transform().localScale();
    // Both sizes are fixed here, so repeated presses cannot compound the growth.
    pressedScale = normalScale * kPressedGrowth;
    state = false;
}

void SprintButtonBehaviour::OnPressedDown() {
    state = !state;
    if (EventToInvoke)
        EventToInvoke->Invoke(state);
    if (auto* image = gameObject().GetComponent<ui::Image>())
        image->sprite = state ? pressedSprite : normalSprite;
    transform().SetLocalScale(state ? pressedScale : normalScale);
    log().Info("Here");
}

}  // namespace horse
