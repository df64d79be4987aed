// The action-RPG kit's minimap camera: a camera high above its target looking straight down,
// north up, following it every LateUpdate (after the target has moved for the frame), drawn
// into a small corner of the screen over the view. It uses the camera on its object, and adds
// one when there is none.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace kit {

class MinimapCamera final : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    float height = 60;  // metres above the target
    // The corner it draws into (shares of the screen from the top left) and its depth among
    // the insets.
    engine::Rect screenRect{0.78f, 0.02f, 0.2f, 0.35f};
    float depth = 1;

    // Straight down, with the top of the picture towards world +z.
    static engine::Quat LookingDown();

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace kit
