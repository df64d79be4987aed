#include "WindowSize.h"

#include <charconv>
#include <cstdint>

namespace app {

namespace {

constexpr int kLargestSide = kLargestDisplay.width;

std::optional<int> Side(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects trailing characters: "1x2x3" splits into "1" and "2x3", and the second
    // part fails because parsing stops at its x.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    if (value < 1 || value > kLargestSide)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = Side(text.substr(0, x));
    const std::optional<int> height = Side(text.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    if (std::int64_t{*width} * *height >
        std::int64_t{kLargestDisplay.width} * kLargestDisplay.height)
        return std::nullopt;
    return WindowSize{*width, *height};
}

}  // namespace app
