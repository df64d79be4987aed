// How our crowds are set up: steering quality and the parameters an agent gets. Shared by the
// navigation world and the benchmark that compares it with plain Detour.
#pragma once

#include <DetourCrowd.h>

#include <memory>

namespace nav {

class NavMesh;

struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};
using CrowdPtr = std::unique_ptr<dtCrowd, CrowdDeleter>;

// A crowd on `mesh` with room for `capacity` agents; nullptr when Detour refuses.
CrowdPtr MakeCrowd(const NavMesh& mesh, int capacity, float maxAgentRadius);

// Steering parameters of one agent: avoidance, separation and path smoothing all on.
dtCrowdAgentParams MakeAgentParams(float radius, float height, float speed, float acceleration);

}  // namespace nav
