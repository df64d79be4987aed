// Slides and resizes a user-interface element every frame: its position (the top left corner
// of its rectangle) straight toward `destinationPosition` at `speed` pixels a second while
// `onMoving`, its size toward `size` at `scalingSpeed` while `onScaling`. The first widget on
// its object is the element.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/Widget.h"

namespace freemode {

class MoveImage final : public engine::Component {
public:
    bool onMoving = false;
    bool onScaling = false;
    engine::Vec3 destinationPosition;  // its z is not used
    engine::Vec2 size{100, 100};
    float speed = 5;
    float scalingSpeed = 5;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<ui::Widget> element_;
};

}  // namespace freemode
