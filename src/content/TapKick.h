// Stands in for the tap-to-attack until it exists: a tap on the screen casts a ray from the
// current camera through the pointer; a body tagged "Target" that it hits is kicked away from
// the camera by an explosion force, plays its "Wobble" clip and logs a fixed line.
#pragma once

#include <string_view>

#include "engine/Component.h"

namespace content {

class TapKick final : public engine::Component {
public:
    static constexpr std::string_view kKickedLine = "TapKick: kicked ";  // + the object's name

    float force = 400;     // at the centre of the kick
    float kickRadius = 3;  // metres

    void Update() override;
};

}  // namespace content
