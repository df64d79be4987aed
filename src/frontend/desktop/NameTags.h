// The names over objects (graphics::NameTag) as the main camera sees them, painted into Dear
// ImGui's background list so that the interface stays on top.
#pragma once

#include <imgui.h>

#include <optional>

#include "LayoutFit.h"
#include "engine/Engine.h"

namespace frontend::desktop {

struct TagPlace {
    engine::Vec2 layout;  // the tag's centre in layout pixels, from the top left
    float size;           // its text height in layout pixels
};

// Where a tag projected to `screen` (layout pixels from the top left, and its depth in metres)
// shows and how large; nothing behind the camera or beyond `range`.
std::optional<TagPlace> PlaceTag(engine::Vec3 screen, float range);

// Between ImGui::NewFrame and ImGui::Render.
void PaintNameTags(engine::Engine& engine, const LayoutFit& fit, ImFont* font);

}  // namespace frontend::desktop
