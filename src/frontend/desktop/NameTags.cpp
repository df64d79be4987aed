#include "NameTags.h"

#include <algorithm>

#include "graphics/Camera.h"
#include "graphics/NameTag.h"

namespace frontend::desktop {

namespace {

// Text height at 10 m, and the smallest and largest it gets, in layout pixels.
constexpr float kSizeAtTen = 26, kSmallest = 13, kLargest = 34;

}  // namespace

std::optional<TagPlace> PlaceTag(engine::Vec3 screen, float range) {
    if (screen.z <= 0.3f || screen.z > range)
        return std::nullopt;
    const float size = std::clamp(kSizeAtTen * 10 / screen.z, kSmallest, kLargest);
    return TagPlace{{screen.x, screen.y}, size};
}

void PaintNameTags(engine::Engine& engine, const LayoutFit& fit, ImFont* font) {
    const graphics::Camera* camera = graphics::Camera::Current(engine);
    if (!camera)
        return;
    ImFont* face = font ? font : ImGui::GetFont();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    for (const graphics::NameTag* tag : engine.FindObjectsOfType<graphics::NameTag>()) {
        if (!tag->enabled() || !tag->gameObject().activeInHierarchy() || tag->text.empty())
            continue;
        const engine::Transform& at = tag->transform();
        const engine::Vec3 world = at.position() + engine::Vec3::Up() * tag->height;
        const std::optional<TagPlace> place =
            PlaceTag(camera->WorldToScreenPoint(world, LayoutFit::kReference), tag->range);
        if (!place)
            continue;
        const float size = place->size * fit.scale;
        const char* begin = tag->text.c_str();
        const char* end = begin + tag->text.size();
        const ImVec2 extent = face->CalcTextSizeA(size, FLT_MAX, 0, begin, end);
        const engine::Vec2 centre = fit.ToWindow(place->layout);
        const ImVec2 corner{centre.x - extent.x / 2, centre.y - extent.y / 2};
        // A dark band behind light text reads over sky and grass alike.
        const float pad = size * 0.25f;
        list.AddRectFilled({corner.x - pad, corner.y - pad * 0.5f},
                           {corner.x + extent.x + pad, corner.y + extent.y + pad * 0.5f},
                           IM_COL32(20, 18, 16, 150), pad);
        list.AddText(face, size, corner, IM_COL32(255, 250, 235, 255), begin, end);
    }
}

}  // namespace frontend::desktop
