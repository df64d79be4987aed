/*
 * Flips the picture on the frame "h" goes down, and draws it in each immediate-mode pass while it
 * is on.
 */
#include "ShowTip.h"

#include "app/Application.h"
#include "engine/Engine.h"
#include "input/Input.h"
#include "ui/Ui.h"

namespace tutorial {

void ShowTip::Update() {
    const auto* input = engine().TryGet<input::Input>();
    if (input && input->GetKeyDown("h"))
        show = !show;
}

void ShowTip::OnGUI() {
    auto* widgets = engine().TryGet<ui::Ui>();
    if (!show || !widgets)
        return;
    const auto* application = engine().TryGet<app::Application>();
    const app::Resolution screen =
        application ? application->screen() : app::Application::kDefaultScreen;
    // Offsets run from the right and bottom edges: on a 1920 by 1080 screen the top left corner is
    // at 1605, 645.
    widgets->gui().DrawTexture(
        {static_cast<float>(screen.width) - 315, static_cast<float>(screen.height) - 435, 320, 282},
        tip);
}

}  // namespace tutorial
