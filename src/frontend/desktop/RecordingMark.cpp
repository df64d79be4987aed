#include "RecordingMark.h"

#include <algorithm>
#include <string>

namespace frontend::desktop {

namespace {

constexpr float kTop = 4;        // layout pixels below the top edge
constexpr float kDotRadius = 6;  // layout pixels
constexpr float kTextSize = 16;  // layout pixels
constexpr ImU32 kRed = IM_COL32(220, 30, 30, 255);
constexpr ImU32 kBacking = IM_COL32(0, 0, 0, 140);
constexpr ImU32 kWhite = IM_COL32(255, 255, 255, 255);

}  // namespace

void PaintRecordingMark(ImDrawList& list, ImFont* font, const LayoutFit& fit,
                        std::string_view typing) {
    const engine::Rect area = fit.Area();
    const float scale = fit.scale;
    const std::string text = typing.empty() ? std::string("REC") : "REC  " + std::string(typing);
    const float size = kTextSize * scale;
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0, text.c_str());
    const float pad = 4 * scale;
    const float width = pad + 2 * kDotRadius * scale + pad + extent.x + pad;
    const float height = std::max(extent.y, 2 * kDotRadius * scale) + 2 * pad;
    const float left = area.x + (area.width - width) / 2;
    const float top = area.y + kTop * scale;
    list.AddRectFilled({left, top}, {left + width, top + height}, kBacking, height / 2);
    list.AddCircleFilled({left + pad + kDotRadius * scale, top + height / 2}, kDotRadius * scale,
                         kRed);
    list.AddText(font, size,
                 {left + pad + 2 * kDotRadius * scale + pad, top + (height - extent.y) / 2}, kWhite,
                 text.c_str());
}

}  // namespace frontend::desktop
