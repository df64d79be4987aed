// Whether the device can reach the internet, and how.
#pragma once

#include <string_view>

namespace app {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

std::string_view ToString(Reachability reachability);

}  // namespace app
