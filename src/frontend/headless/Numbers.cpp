/*
 * Each integer or double parse drops one leading plus, runs from_chars and accepts the result only
 * if the whole text was consumed; ParseFloat narrows what ParseNumber returns.
 */
#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace frontend::headless {

namespace {
// from_chars refuses a leading '+', which people write; accept it once.
std::string_view DropPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it instead of reading
    // -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        return text.substr(1);
    }
    return text;
}
}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    text = DropPlus(text);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        return {};
    // from_chars itself accepts "inf" and "nan", so they are turned away here.
    if (!std::isfinite(value))
        return {};
    return value;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    text = DropPlus(text);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        return {};
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<double> value = ParseNumber(text);
    // Checked before the cast, since narrowing an out-of-range double is undefined: 1e39 is
    // refused.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
        return {};
    return static_cast<float>(*value);
}

}  // namespace frontend::headless
