// A viewport in framebuffer pixels, origin bottom left (as glViewport takes it), and the part
// of it a camera that draws into a corner of the screen (a minimap) takes.
#pragma once

namespace graphics {
class Camera;
}

namespace frontend::desktop {

struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;
    constexpr bool operator==(const Viewport&) const = default;
};

// The part of the game's viewport `view` that `camera` draws into (its rect, whose y counts
// from the top), rounded to whole pixels and never empty.
Viewport InsetViewport(const Viewport& view, const graphics::Camera& camera);

}  // namespace frontend::desktop
