#include "RenderQuality.h"

namespace frontend::desktop {

RenderQuality RenderQualityFor(int level) {
    return {.patterns = level >= 2, .shadows = level >= 3};
}

}  // namespace frontend::desktop
