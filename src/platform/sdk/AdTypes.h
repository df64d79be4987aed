// The small values the mobile ads SDK stand-in passes around: the empty request every load
// takes, errors, paid-event values, banner sizes and positions, the reward record, and what a
// front end needs to draw an ad that is on screen.
#pragma once

#include <cstdint>
#include <string>

#include "AdFill.h"

namespace sdk {

// No keywords, extras or content settings: the game asks for nothing more.
struct AdRequest {};

struct InitializationStatus {};

struct AdError {
    int code = 0;
    std::string message;
};

// A paid event: the revenue of one impression in micros of the currency.
struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0;
};

// In density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;
};
inline constexpr AdSize kBannerSize{320, 50};
inline constexpr AdSize kMediumRectangleSize{300, 250};

// Top: the top edge of the screen, centred horizontally. Absolute: the view's top-left corner
// at the given point from the top-left corner of the screen.
enum class AdPosition { Top, Absolute };

struct Reward {
    std::string type;
    double amount = 0;
};

// What is on screen, for a window to draw and a script to check. Banners give their place;
// full-screen formats cover the screen and count down the seconds until they have played.
struct ShownAd {
    AdKind kind = AdKind::Banner;
    AdPosition position = AdPosition::Top;
    int x = 0;
    int y = 0;
    AdSize size;
    bool fullScreen = false;
    float countdown = 0;  // seconds left to play; 0 once played (a reward is then earned)
};

}  // namespace sdk
