#include "MoveImage.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Time.h"

namespace freemode {

namespace {

// Straight toward `to` by at most `step`, in the screen's plane.
engine::Vec2 Toward(engine::Vec2 from, engine::Vec2 to, float step) {
    const engine::Vec3 moved = engine::MoveTowards({from.x, from.y, 0}, {to.x, to.y, 0}, step);
    return {moved.x, moved.y};
}

}  // namespace

void MoveImage::Awake() {
    element_ = engine::Handle<ui::Widget>(gameObject().GetComponent<ui::Widget>());
    if (!element_)
        log().Info(fmt::format("MoveImage: {} has no widget to move", gameObject().name()));
}

void MoveImage::Update() {
    ui::Widget* element = element_.get();
    if (!element)
        return;
    const float dt = time().deltaTime();
    engine::Rect& rect = element->rect;
    if (onMoving) {
        const engine::Vec2 at =
            Toward({rect.x, rect.y}, {destinationPosition.x, destinationPosition.y}, speed * dt);
        rect.x = at.x;
        rect.y = at.y;
    }
    if (onScaling) {
        const engine::Vec2 now = Toward({rect.width, rect.height}, size, scalingSpeed * dt);
        rect.width = now.x;
        rect.height = now.y;
    }
}

}  // namespace freemode
