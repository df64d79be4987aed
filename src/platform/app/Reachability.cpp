/*
 * Maps each reachability value to its enumerator's name, with "Unknown" for a number outside the
 * enum, such as one from a cast.
 */
#include "Reachability.h"

namespace app {

std::string_view ToString(Reachability reachability) {
    switch (reachability) {
        case Reachability::NotReachable:
            return "NotReachable";
        case Reachability::ViaCarrierDataNetwork:
            return "ViaCarrierDataNetwork";
        case Reachability::ViaLocalAreaNetwork:
            return "ViaLocalAreaNetwork";
    }
    return "Unknown";
}

}  // namespace app
