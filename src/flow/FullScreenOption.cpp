/*
 * Switches the window mode on a key press, going by the application's current state. Both services
 * are optional: without input or an application the frame is skipped.
 */
#include "FullScreenOption.h"

#include "app/Application.h"
#include "engine/Engine.h"
#include "input/Input.h"

namespace flow {

void FullScreenOption::Update() {
    const auto* input = engine().TryGet<input::Input>();
    auto* application = engine().TryGet<app::Application>();
    if (!input || !application || !input->GetKeyDown("F5"))
        return;
    if (application->fullScreen()) {
        application->SetResolution(1280, 720, false);
    } else {
        // Asked for at each switch, not remembered, so full screen fits the display as it is then.
        const app::Resolution display = application->currentResolution();
        application->SetResolution(display.width, display.height, true);
    }
}

}  // namespace flow
