/*
 * Sends a navigation agent to point 0 at start, then watches in Update for its arrival, logs the
 * point's name and turns it round to the other point. HeadFor records the heading even if agent or
 * target is missing.
 */
#include "freemode/FoalPatrol.h"

#include <fmt/format.h>

#include "engine/Engine.h"

namespace freemode {

void FoalPatrol::Awake() {
    agent_ = gameObject().GetComponent<nav::NavMeshAgent>();
}

void FoalPatrol::Start() {
    HeadFor(0);
}

void FoalPatrol::Update() {
    if (!Arrived())
        return;
    if (const engine::GameObject* point = points[heading_].get())
        log().Info(fmt::format("Foal: arrived at {}", point->name()));
    // Swaps the index: 0 becomes 1 and 1 becomes 0.
    HeadFor(1 - heading_);
}

bool FoalPatrol::Arrived() const {
    const nav::NavMeshAgent* agent = agent_.get();
    // While the path is planned the remaining distance means nothing yet.
    return agent && agent->hasPath() && !agent->pathPending() &&
           agent->remainingDistance() <= arrivalDistance;
}

void FoalPatrol::HeadFor(int point) {
    heading_ = point;
    nav::NavMeshAgent* agent = agent_.get();
    const engine::GameObject* target = points[point].get();
    if (agent && target)
        agent->SetDestination(target->transform().position());
}

}  // namespace freemode
