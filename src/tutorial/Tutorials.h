// The first-run tutorial panel: it counts as seen ("T" = 1) as soon as it opens, and its skip
// button goes straight into the world scene.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Image.h"

namespace tutorial {

class Tutorials final : public engine::Component {
public:
    engine::Handle<ui::Image> tutorialPanel;
    int progress = 0;  // kept for the scene's settings; no step reads it

    // The opening step: runs when the panel's object is first active; others may call it too.
    void Open();
    void tutorialskip();

protected:
    void Awake() override;
};

}  // namespace tutorial
