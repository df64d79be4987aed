// Builds a navigation mesh from boxes with Recast, as one tile: a 100 x 100 m area builds in
// tens of milliseconds at the default settings, which a scene load can afford.
#pragma once

#include <memory>

#include "NavInput.h"
#include "NavMesh.h"
#include "NavSettings.h"

namespace engine {
class Log;
}

namespace nav {

// The mesh, or nullptr (with a log line) when the input gives no walkable polygon or the
// build fails.
std::unique_ptr<NavMesh> BuildNavMesh(const NavInput& input, const NavSettings& settings,
                                      engine::Log& log);

}  // namespace nav
