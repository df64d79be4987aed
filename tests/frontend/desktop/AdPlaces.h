// Where the ad overlay's tests expect its fixed parts on the 1280 x 720 layout: pinned once, for
// the layout's cases and for the presses that aim at them.
#pragma once

#include "engine/Math.h"

namespace frontend::desktop::testing {

inline constexpr engine::Rect kWholeScreen{0, 0, 1280, 720};
inline constexpr engine::Rect kCloseButton{1208, 16, 56, 56};

}  // namespace frontend::desktop::testing
