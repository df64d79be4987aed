// Where on the screen the player would tap to hit an object: the centre of a widget's
// rectangle, or a 3D object's position seen through the current camera.
#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace frontend::headless {

struct ScreenPoint {
    bool ok = false;
    engine::Vec2 point;
    std::string why;  // when not ok: why the object cannot be tapped
};

ScreenPoint ScreenPointOf(engine::Engine& engine, std::string_view name, engine::Vec2 screenSize);

}  // namespace frontend::headless
