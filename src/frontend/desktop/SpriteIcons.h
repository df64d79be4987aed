// The game's sprites, drawn as procedural icons until the real art exists: coin, lock, star,
// mute and unmute, the level tiles, panels, full-screen backdrops, bars, the camera pads, the
// health bar and the minimap. Each is drawn from shapes into its rectangle, so it stays crisp
// at every window size, tinted by the image's colour and cut to its fill.
#pragma once

#include <imgui.h>

#include <string_view>

#include "engine/Math.h"

namespace frontend::desktop {

struct SpritePaint {
    ImVec2 min, max;  // the rectangle in window pixels
    engine::Color tint{1, 1, 1, 1};
    float fill = 1;   // the share shown, from the left
    float scale = 1;  // window pixels per layout pixel, for line widths
};

// Whether there is an icon for the sprite of that name ("career3" and "race2" are level tiles).
bool HasSpriteIcon(std::string_view sprite);
// Draws the icon; false (and nothing drawn) for a sprite without one.
bool PaintSprite(ImDrawList& list, std::string_view sprite, const SpritePaint& paint);

}  // namespace frontend::desktop
