// The shop guidance overlay of the customisation scene: shown on every visit while "inapt" is 1
// (the tutorial level has just been finished), with only two options of the scene responding,
// until the player switches it off ("inapt" = 2).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Button.h"
#include "ui/Canvas.h"

namespace tutorial {

class Tutorial_inapp final : public engine::Component {
public:
    int inaptutorial = 0;  // the "inapt" read when the overlay first came on
    // Options of the scene; the ones at positions 0 and 2 are the two the guidance points at.
    std::vector<engine::Handle<ui::Button>> alloptions;
    engine::Handle<ui::Canvas> real_canv;
    engine::Handle<ui::Canvas> tutcanv;

    // The overlay's closing control.
    void tutorialoff();

protected:
    void Awake() override;

private:
    void ShowOverlay(bool overlay);
    void SetInteractable(std::size_t position, bool interactable);
};

}  // namespace tutorial
