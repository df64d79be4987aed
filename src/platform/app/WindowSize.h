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

// "1280x720" (an upper-case X too); nullopt for anything else, or a side outside 1..16384.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

}  // namespace app
