// How the stand-ins answer a load, per ad format: fill (the ad loads after a short delay),
// fail (the load fails with an error message) or never (no answer ever comes). Tests and the
// command line (--ads, set-ads) set them with a list such as "all=fill,rewarded=fail": later
// entries override earlier ones, "all" sets every format.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// "native" is the medium-rectangle banner view; "video" the second video-ad network.
enum class AdKind { Banner, Native, Interstitial, Rewarded, AppOpen, Video };
inline constexpr std::size_t kAdKinds = 6;

enum class Fill { Fill, Fail, Never };

std::string_view ToString(AdKind kind);
std::optional<AdKind> ParseAdKind(std::string_view text);

class AdFills {
public:
    Fill Get(AdKind kind) const { return fills_[static_cast<std::size_t>(kind)]; }
    void Set(AdKind kind, Fill fill) { fills_[static_cast<std::size_t>(kind)] = fill; }
    void SetAll(Fill fill) { fills_.fill(fill); }

    // Applies a list on top of these settings, or returns why it cannot be read (and changes
    // nothing): "FORMAT=HOW[,FORMAT=HOW...]".
    std::string Apply(std::string_view list);
    // The settings a list makes from the default (every format fills), or nothing.
    static std::optional<AdFills> Parse(std::string_view list);

    bool operator==(const AdFills&) const = default;

private:
    std::array<Fill, kAdKinds> fills_{Fill::Fill, Fill::Fill, Fill::Fill,
                                      Fill::Fill, Fill::Fill, Fill::Fill};
};

}  // namespace sdk
