#include "Tutorial_inapp.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace tutorial {

namespace {
// The two options that respond during the guidance.
constexpr std::size_t kGuidedOptions[] = {2, 0};
}  // namespace

void Tutorial_inapp::Awake() {
    inaptutorial = prefs().GetInt(game::Keys::inapt);
    if (inaptutorial != 1) {
        ShowOverlay(false);
        return;
    }
    ShowOverlay(true);
    for (std::size_t i = 0; i < alloptions.size(); ++i)
        SetInteractable(i, false);
    for (std::size_t position : kGuidedOptions)
        SetInteractable(position, true);
}

void Tutorial_inapp::tutorialoff() {
    prefs().SetInt(game::Keys::inapt, 2);
    // Closing the overlay also hands the scene back: left on, it would keep every other
    // option dead for the rest of this visit.
    ShowOverlay(false);
    for (std::size_t i = 0; i < alloptions.size(); ++i)
        SetInteractable(i, true);
}

void Tutorial_inapp::ShowOverlay(bool overlay) {
    if (ui::Canvas* normal = real_canv.get())
        normal->SetEnabled(!overlay);
    if (ui::Canvas* guidance = tutcanv.get())
        guidance->SetEnabled(overlay);
}

void Tutorial_inapp::SetInteractable(std::size_t position, bool interactable) {
    if (position >= alloptions.size()) {
        log().Error(fmt::format("Tutorial_inapp: no option at position {} of {}", position,
                                alloptions.size()));
        return;
    }
    if (ui::Button* option = alloptions[position].get())
        option->interactable = interactable;
}

}  // namespace tutorial
