#include "Viewport.h"

#include <algorithm>
#include <cmath>

#include "graphics/Camera.h"

namespace frontend::desktop {

Viewport InsetViewport(const Viewport& view, const graphics::Camera& camera) {
    const engine::Rect r =
        camera.PixelRect({static_cast<float>(view.width), static_cast<float>(view.height)});
    const int left = static_cast<int>(std::lround(r.x));
    const int top = static_cast<int>(std::lround(r.y));
    const int right = static_cast<int>(std::lround(r.x + r.width));
    const int bottom = static_cast<int>(std::lround(r.y + r.height));
    // glViewport counts from the bottom of the framebuffer.
    return {.x = view.x + left,
            .y = view.y + view.height - bottom,
            .width = std::max(1, right - left),
            .height = std::max(1, bottom - top)};
}

}  // namespace frontend::desktop
