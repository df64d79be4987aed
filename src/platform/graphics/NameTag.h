// A name shown over an object in the view (a racing opponent's), `height` metres above its
// origin. The front end draws it under the interface, facing the screen, smaller with distance
// and not at all beyond `range` metres or behind the camera.
#pragma once

#include <string>

#include "engine/Component.h"

namespace graphics {

class NameTag : public engine::Component {
public:
    std::string text;
    float height = 2.6f;
    float range = 60;
};

}  // namespace graphics
