/*
 * Maps each screen orientation to its enumerator's name. The returned views point at string
 * literals, so they stay valid for the whole run; a value outside the enum gives "Unknown".
 */
#include "ScreenOrientation.h"

namespace app {

std::string_view ToString(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case ScreenOrientation::AutoRotation:
            return "AutoRotation";
    }
    return "Unknown";
}

}  // namespace app
