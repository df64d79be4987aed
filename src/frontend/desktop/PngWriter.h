// Writes 8-bit RGB pictures as PNG files: the screenshots of --screenshot. The image data is
// deflated in stored (uncompressed) blocks, which every PNG reader accepts and which needs no
// compression library; a screenshot is a few megabytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace frontend::desktop {

// `rgb` holds width * height * 3 bytes, rows top first. Empty when the sizes do not match it.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgb);
// Encodes and writes; false when the picture is malformed or the file cannot be written.
bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgb);

}  // namespace frontend::desktop
