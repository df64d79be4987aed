/*
 * Draws the buttons and handles their presses in the same GUI pass, so the Animation is looked up
 * only on a press.
 */
#include "Play_animations.h"

#include "animation/Animation.h"
#include "engine/Engine.h"
#include "ui/Ui.h"

namespace horse {

engine::Rect Play_animations::ButtonRect(int index) {
    // Button 0 starts at y 50, button 15 at 425.
    return {50, 50 + 25 * static_cast<float>(index), 80, 20};
}

void Play_animations::OnGUI() {
    ui::Gui& gui = engine().Get<ui::Ui>().gui();
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (!gui.Button(ButtonRect(static_cast<int>(i)), kButtons[i].label))
            continue;
        if (auto* clips = gameObject().GetComponent<animation::Animation>())
            clips->CrossFade(kButtons[i].clip);
    }
}

}  // namespace horse
