/*
 * Converts between window pixels and the reference layout with one scale and one offset, which For
 * works out and the other methods apply in either direction.
 */
#include "LayoutFit.h"

#include <algorithm>
#include <cmath>

namespace frontend::desktop {

LayoutFit LayoutFit::For(engine::Vec2 size) {
    // Written as a negated test so that NaN fails it too. Every scale is therefore above zero, and
    // ToLayout can divide by it.
    if (!(size.x >= 1 && size.y >= 1) || !std::isfinite(size.x) || !std::isfinite(size.y))
        return {};
    // The tighter side decides: 1920 x 1200 gives min(1.5, 1.67) = 1.5, a 1920 x 1080 picture and
    // bars of 60 pixels above and below.
    const float scale = std::min(size.x / kReference.x, size.y / kReference.y);
    const engine::Vec2 used = kReference * scale;
    return {{(size.x - used.x) / 2, (size.y - used.y) / 2}, scale, size};
}

engine::Vec2 LayoutFit::ToLayout(engine::Vec2 point) const {
    return (point - offset) * (1 / scale);
}

engine::Vec2 LayoutFit::ShareToLayout(engine::Vec2 share) const {
    return ToLayout({share.x * window.x, share.y * window.y});
}

engine::Vec2 LayoutFit::ToWindow(engine::Vec2 layout) const {
    return offset + layout * scale;
}

engine::Rect LayoutFit::ToWindow(engine::Rect layout) const {
    const engine::Vec2 corner = ToWindow(engine::Vec2{layout.x, layout.y});
    return {corner.x, corner.y, layout.width * scale, layout.height * scale};
}

}  // namespace frontend::desktop
