// The name a recording writes for a press off the widgets that lands on a 3D object (a wolf to
// kick, say): `tap NAME` presses the mouse on that object's position as the current camera
// sees it, so the name is the shortest path whose tap point lands on the very object the
// player pressed.
#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace frontend::desktop {

// `layout` is the press in the game's layout pixels; nullopt when it lands on no object, or
// when no path's tap lands on that object.
std::optional<std::string> TapNameAt(engine::Engine& engine, engine::Vec2 layout);

}  // namespace frontend::desktop
