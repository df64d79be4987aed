// Strict number parsing for script arguments: the whole text must be the number, and it must
// be finite. "1.5", "-2", "1e3" parse; "1.5s", "", "nan", "inf" do not.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace frontend::headless {

std::optional<double> ParseNumber(std::string_view text);
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace frontend::headless
