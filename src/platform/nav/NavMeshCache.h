// The navigation meshes built in this run, each kept with what it was built from. A scene
// loaded again over the same boxes (the world scene at every visit) takes its mesh from here
// instead of building it again, which was most of its load; a change to any box or setting
// builds anew. A built mesh never changes, so every world that asks for it shares it.
//
// The cache is one of the run's statics: ResetAllStatics empties it, as a restart would.
#pragma once

#include <memory>

#include "NavInput.h"
#include "NavMesh.h"
#include "NavSettings.h"

namespace engine {
class Log;
}

namespace nav {

struct NavMeshCache {
    // The mesh BuildNavMesh makes of `input` and `settings`, built at the first request only.
    // What the build logged is logged again at every later request, so that the log reads the
    // same whether or not the mesh was built for this request.
    static std::shared_ptr<const NavMesh> Get(const NavInput& input, const NavSettings& settings,
                                              engine::Log& log);
    // Meshes built since the run started (or since the last ResetAllStatics).
    static int builds();
};

}  // namespace nav
