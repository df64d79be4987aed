// Walkable ground for the navigation mesh: a box whose upward faces (its top, for a box lying
// flat; a ramp when tilted under the slope limit) can be walked on. Read when the mesh is built.
#pragma once

#include "NavBox.h"

namespace nav {

class NavSurface final : public NavBox {};

}  // namespace nav
