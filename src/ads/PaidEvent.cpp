#include "PaidEvent.h"

#include <fmt/format.h>

namespace ads {

std::string PaidEventLine(std::string_view sentence, const sdk::AdValue& value) {
    // The line has no closing parenthesis; log readers match it as it is.
    return fmt::format("{} (currency: {}, value: {}", sentence, value.currencyCode, value.value);
}

}  // namespace ads
