// Which way up the screen is drawn; the game locks it to landscape.
#pragma once

#include <string_view>

namespace app {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

std::string_view ToString(ScreenOrientation orientation);

}  // namespace app
