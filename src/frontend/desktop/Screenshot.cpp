/*
 * Copies the back buffer into memory as RGB bytes, turns the rows over and writes them out as a
 * PNG; a size below 1 fails before any GL call.
 */
#include "Screenshot.h"

#include <cstdint>
#include <vector>

#include "Gl.h"
#include "PngWriter.h"

namespace frontend::desktop {

bool SaveScreenshot(const std::string& path, int width, int height) {
    if (width < 1 || height < 1)
        return false;
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    // GL pads rows to 4 bytes by default: at width 5 a row of 15 bytes would take 16 and overrun
    // the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL's rows run bottom first, a picture's top first.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y));
        std::copy(from, from + static_cast<std::ptrdiff_t>(row),
                  topDown.begin() + static_cast<std::ptrdiff_t>(row * y));
    }
    return WritePng(path, width, height, topDown);
}

}  // namespace frontend::desktop
