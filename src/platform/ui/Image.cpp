/*
 * Guards the fill: a NaN is refused before the clamp, so the last value stays, while 1.5 is stored
 * as 1.
 */
#include "Image.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Log.h"

namespace ui {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) {
        log().Error(fmt::format("ui: image '{}' got a fill amount that is not a number; kept {}",
                                gameObject().name(), fillAmount_));
        return;
    }
    fillAmount_ = engine::Clamp01(amount);
}

}  // namespace ui
