// Reads back what was drawn into the window and saves it as a PNG (--screenshot FILE).
#pragma once

#include <string>

namespace frontend::desktop {

// The current back buffer of `width` x `height` framebuffer pixels, before the swap.
bool SaveScreenshot(const std::string& path, int width, int height);

}  // namespace frontend::desktop
