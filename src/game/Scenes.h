// The names of the game's scenes, loaded by name one at a time. The flow owns the table: the
// scene builders register under these names and the behaviours load them by them. The
// application starts in MainMenu.
#pragma once

#include <string_view>

namespace game {

struct Scenes {
    static constexpr std::string_view kMainMenu = "MainMenu";
    static constexpr std::string_view kModes = "Modes";
    static constexpr std::string_view kInAppPurchase = "InAppPurchase";
    static constexpr std::string_view kLoading = "Loading";
    static constexpr std::string_view kMainScene = "MainScene";
    static constexpr std::string_view kTitle = "Title";
    // Free mode's second map, across the lake from the farm.
    static constexpr std::string_view kFarShore = "FarShore";

    // Free mode's maps: its character, HUD and camera go from one to the next.
    static constexpr bool IsFreeMap(std::string_view scene) {
        return scene == kMainScene || scene == kFarShore;
    }

    // The scene the application starts in, and starts again in after a restart.
    static constexpr std::string_view kFirst = kMainMenu;
};

}  // namespace game
