#include "CrowdSetup.h"

#include "NavMesh.h"

namespace nav {

CrowdPtr MakeCrowd(const NavMesh& mesh, int capacity, float maxAgentRadius) {
    CrowdPtr crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity, maxAgentRadius, &mesh.detour()))
        return nullptr;
    // One avoidance set for everyone: enough samples to weave through a herd without the
    // cost of the finest set.
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 7;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoid);
    return crowd;
}

dtCrowdAgentParams MakeAgentParams(float radius, float height, float speed, float acceleration) {
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = height;
    p.maxSpeed = speed;
    p.maxAcceleration = acceleration;
    // Both ranges scale with the agent: a radius of 0.5 gives 6 here and 15 for path optimization.
    p.collisionQueryRange = radius * 12;
    p.pathOptimizationRange = radius * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // Picks the set that MakeCrowd adjusted; another slot would steer with Detour's defaults.
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

}  // namespace nav
