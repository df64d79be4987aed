/*
 * Measures each drag afresh from the point of the press, so a finger held still keeps its axis
 * value instead of letting it fade.
 */
#include "CameraInputMapper.h"

#include <algorithm>

namespace kit {

namespace {

float Share(float offset, float halfSize) {
    // On a pad 200 wide, 50 to the right gives 0.5 and 150 gives 1; a pad without size gives 0
    // instead of dividing by it.
    return halfSize > 0 ? std::clamp(offset / halfSize, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

void CameraInputMapper::OnPointerDown(engine::Vec2 position) {
    from_ = position;
    axis_ = {};
    dragging_ = true;
}

void CameraInputMapper::OnPointerDrag(engine::Vec2 position) {
    if (!dragging_)
        return;
    // Screen y grows downwards; a drag up reads positive.
    axis_ = {Share(position.x - from_.x, rect.width / 2),
             Share(from_.y - position.y, rect.height / 2)};
}

void CameraInputMapper::OnPointerUp(engine::Vec2 /*position*/) {
    axis_ = {};
    dragging_ = false;
}

void CameraInputMapper::OnDisable() {
    OnPointerUp({});
}

}  // namespace kit
