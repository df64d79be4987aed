// A window size, as the --window WxH option gives it: the size the game's window opens at.
#pragma once

#include <optional>
#include <string_view>

namespace app {

struct WindowSize {
    int width = 1280;
    int height = 720;
    constexpr bool operator==(const WindowSize&) const = default;
};

// No window is larger than the largest display shows (8K, either way up): a larger one would
// only cost memory for pixels no one sees.
constexpr WindowSize kLargestDisplay{7680, 4320};

// "1280x720" (an upper-case X too); nullopt for anything else, for a side outside 1..7680, or
// for more pixels than kLargestDisplay has.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

}  // namespace app
