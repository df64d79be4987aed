// The log line of a paid event, shared by every ad format: the format's sentence, then the
// reported currency and value, written exactly as the ad layer has always logged them.
#pragma once

#include <string>
#include <string_view>

#include "sdk/AdTypes.h"

namespace ads {

std::string PaidEventLine(std::string_view sentence, const sdk::AdValue& value);

}  // namespace ads
