// The names of the game's scenes, loaded by name one at a time. The application starts in
// MainMenu.
#pragma once

#include <string_view>

namespace content::scenes {

inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kModes = "Modes";
inline constexpr std::string_view kInAppPurchase = "InAppPurchase";
inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::string_view kMainScene = "MainScene";
inline constexpr std::string_view kTitle = "Title";

// The scene the application starts in, and starts again in after a restart.
inline constexpr std::string_view kFirst = kMainMenu;

}  // namespace content::scenes
