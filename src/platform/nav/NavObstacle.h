// A static obstacle for the navigation mesh: a solid box nothing walks through or on. Agents
// keep their radius away from it. Read when the mesh is built.
#pragma once

#include "NavBox.h"

namespace nav {

class NavObstacle final : public NavBox {};

}  // namespace nav
