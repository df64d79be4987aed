// Where the two banner views sit on the 1280 x 720 reference screen the scenes are laid out on
// (one density-independent pixel is one unit of it): the top banner at the top centre, the
// native-style banner at the left, 70 below the top edge. Screens keep their widgets out of
// these places wherever the banner may show.
#pragma once

#include "engine/Math.h"
#include "sdk/AdTypes.h"

namespace ads {

inline constexpr float kReferenceWidth = 1280;
inline constexpr int kNativeBannerX = 0;
inline constexpr int kNativeBannerY = 70;

constexpr engine::Rect TopBannerPlace() {
    const auto width = static_cast<float>(sdk::kBannerSize.width);
    return {.x = (kReferenceWidth - width) / 2,
            .y = 0,
            .width = width,
            .height = static_cast<float>(sdk::kBannerSize.height)};
}

constexpr engine::Rect NativeBannerPlace() {
    return {.x = kNativeBannerX,
            .y = kNativeBannerY,
            .width = static_cast<float>(sdk::kMediumRectangleSize.width),
            .height = static_cast<float>(sdk::kMediumRectangleSize.height)};
}

}  // namespace ads
