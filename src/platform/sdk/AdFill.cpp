/*
 * Converts ad kinds and load outcomes from text, and kinds back to text. AdFills::Apply splits its
 * list at commas, reads each entry with ParseFill and ParseAdKind, and works on a copy that
 * replaces the settings only after the last entry; Parse does the same from the defaults.
 */
#include "AdFill.h"

#include <fmt/format.h>

namespace sdk {

namespace {

// In the order of AdKind, since the enum value is the index in both directions.
constexpr std::array<std::string_view, kAdKinds> kKindNames{"banner",   "native",  "interstitial",
                                                            "rewarded", "appopen", "video"};

std::optional<Fill> ParseFill(std::string_view text) {
    if (text == "fill")
        return Fill::Fill;
    if (text == "fail")
        return Fill::Fail;
    if (text == "never")
        return Fill::Never;
    return std::nullopt;
}

}  // namespace

std::string_view ToString(AdKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<AdKind> ParseAdKind(std::string_view text) {
    for (std::size_t i = 0; i < kAdKinds; ++i) {
        if (kKindNames[i] == text)
            return static_cast<AdKind>(i);
    }
    return std::nullopt;
}

std::string AdFills::Apply(std::string_view list) {
    AdFills result = *this;
    if (list.empty())
        return "an empty list; FORMAT=HOW is expected";
    std::size_t start = 0;
    // The <= lets a trailing comma through as an empty last entry, which is then refused:
    // "all=fill," has size 9 and start becomes 9.
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string_view entry = list.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::size_t eq = entry.find('=');
        if (eq == std::string_view::npos)
            return fmt::format("\"{}\" is not FORMAT=HOW", entry);
        // Splits at the first '='; a second one stays in HOW and makes ParseFill refuse it.
        const std::string_view format = entry.substr(0, eq);
        const std::optional<Fill> fill = ParseFill(entry.substr(eq + 1));
        if (!fill) {
            return fmt::format("\"{}\": HOW is one of fill, fail, never", entry);
        }
        if (format == "all") {
            result.SetAll(*fill);
        } else if (const std::optional<AdKind> kind = ParseAdKind(format)) {
            result.Set(*kind, *fill);
        } else {
            return fmt::format(
                "\"{}\": FORMAT is one of all, banner, native, interstitial, rewarded, appopen, "
                "video",
                entry);
        }
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    *this = result;
    // An empty string means success; Parse relies on it.
    return {};
}

std::optional<AdFills> AdFills::Parse(std::string_view list) {
    AdFills fills;
    if (!fills.Apply(list).empty())
        return std::nullopt;
    return fills;
}

}  // namespace sdk
