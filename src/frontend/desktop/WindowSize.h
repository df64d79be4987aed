// The --window WxH option: the size the window opens at.
#pragma once

#include <optional>
#include <string_view>

namespace frontend::desktop {

struct WindowSize {
    int width = 1280;
    int height = 720;
    constexpr bool operator==(const WindowSize&) const = default;
};

// "1280x720" (an upper-case X too); nullopt for anything else, or a side outside 1..16384.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

}  // namespace frontend::desktop
