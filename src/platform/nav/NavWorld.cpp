#include "NavWorld.h"

#include <DetourCommon.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "NavInput.h"
#include "NavMeshAgent.h"
#include "NavMeshCache.h"
#include "engine/Engine.h"

// [SECTION] mesh and queries
// [SECTION] agents joining and leaving
// [SECTION] the crowd step: requests in, movement, positions out
namespace nav {

namespace {

using engine::Vec3;

// Long frames are cut into steps of this many seconds, which the steering handles well.
constexpr float kMaxCrowdStep = 0.1f;
// An outside move longer than this is a teleport: the agent is put there, not slid there.
constexpr float kSlideLimit = 1.0f;
// Slower than this the object keeps its facing.
constexpr float kTurnMinSpeed = 0.1f;

Vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

// Path length from the agent to the end of its corridor, over the corners the crowd keeps
// (a straight line from the last one when the end is farther on).
float RemainingAlongCorners(const dtCrowdAgent& ag) {
    Vec3 at = ToVec(ag.npos);
    float length = 0;
    for (int i = 0; i < ag.ncorners; ++i) {
        const Vec3 corner = ToVec(&ag.cornerVerts[i * 3]);
        length += engine::Distance(at, corner);
        at = corner;
    }
    const bool endSeen = ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!endSeen)
        length += engine::Distance(at, ToVec(ag.corridor.getTarget()));
    return length;
}

// Fastest speed from which the agent can still stop at the stopping distance.
float BrakingSpeed(const NavMeshAgent& agent, float remaining) {
    const float room = remaining - agent.stoppingDistance();
    if (room <= 0)
        return 0;
    return std::min(agent.speed(), std::sqrt(2 * agent.acceleration() * room));
}

// Turns the object about the vertical towards its horizontal velocity. Runs for every moving
// agent on every step, so the forward axis is read straight off the rotation.
void TurnTowards(engine::Transform& t, Vec3 velocity, float maxDegrees) {
    const engine::Quat q = t.rotation();
    const float fx = 2 * (q.x * q.z + q.w * q.y);
    const float fz = 1 - 2 * (q.x * q.x + q.y * q.y);
    // Signed angle from the facing to the velocity; positive turns +z towards +x.
    const float angle =
        std::atan2(fz * velocity.x - fx * velocity.z, fx * velocity.x + fz * velocity.z) *
        engine::kRad2Deg;
    const float turn = std::clamp(angle, -maxDegrees, maxDegrees);
    if (std::abs(turn) < 0.01f)
        return;  // already facing its way (most steps of a straight walk)
    t.SetRotation(engine::Quat::AngleAxis(turn, Vec3::Up()) * q);
}

}  // namespace

NavWorld::NavWorld(engine::Engine& engine, NavSettings settings)
    : engine_(engine), settings_(settings), capacity_(std::max(1, settings.initialCrowdCapacity)) {}

NavWorld::~NavWorld() = default;

// ---------------------------------------------------------------------------------------------
// [SECTION] mesh and queries

void NavWorld::Rebuild() {
    crowd_.reset();
    mesh_.reset();
    reportedNoMesh_ = false;
    for (const auto& h : agents_) {
        if (NavMeshAgent* a = h.get())
            a->crowdIndex_ = -1;
    }
    mesh_ = NavMeshCache::Get(NavInput::FromScene(engine_), settings_, engine_.log());
    if (mesh_ && !mesh_->valid()) {
        engine_.log().Error("nav: the navigation mesh cannot be searched; no navigation");
        mesh_.reset();
    }
    if (!mesh_)
        return;
    crowd_ = MakeCrowd(*mesh_, capacity_, settings_.maxAgentRadius);
    if (!crowd_) {
        engine_.log().Error("nav: the crowd could not be made; agents stand still");
        return;
    }
    for (const auto& h : agents_) {
        if (NavMeshAgent* a = h.get(); a && a->crowdIndex_ < 0)
            Join(*a);
    }
}

std::optional<Vec3> NavWorld::SamplePosition(Vec3 point, float maxDistance) const {
    return mesh_ ? mesh_->SamplePosition(point, maxDistance) : std::nullopt;
}

std::optional<Vec3> NavWorld::ClosestPoint(Vec3 point) const {
    if (!mesh_)
        return std::nullopt;
    const auto hit = mesh_->Closest(point);
    return hit ? std::optional<Vec3>(hit->position) : std::nullopt;
}

std::vector<Vec3> NavWorld::FindPath(Vec3 from, Vec3 to) const {
    return mesh_ ? mesh_->FindPath(from, to) : std::vector<Vec3>{};
}

int NavWorld::crowdSize() const {
    if (!crowd_)
        return 0;
    int n = 0;
    for (int i = 0; i < crowd_->getAgentCount(); ++i)
        n += crowd_->getAgent(i)->active ? 1 : 0;
    return n;
}

void NavWorld::Restart() {
    agents_.clear();
    crowd_.reset();
    mesh_.reset();
    capacity_ = std::max(1, settings_.initialCrowdCapacity);
    reportedNoMesh_ = false;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] agents joining and leaving

// Joining waits for the next step (or a rebuild): during a scene load the agents of the new
// scene are enabled while the old scene's mesh is still here.
void NavWorld::Add(NavMeshAgent& agent) {
    agents_.emplace_back(agent);
}

void NavWorld::Remove(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 && crowd_)
        crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    const engine::Handle<NavMeshAgent> h(agent);
    std::erase_if(agents_, [&](const auto& entry) { return entry == h || !entry; });
}

// Into the crowd at the point on the mesh nearest the object; the object is put there.
bool NavWorld::Join(NavMeshAgent& agent) {
    const Vec3 feet = agent.transform().position() - Vec3::Up() * agent.baseOffset();
    const auto spot = mesh_->Closest(feet);
    if (!spot)
        return false;
    const dtCrowdAgentParams params =
        MakeAgentParams(std::min(agent.radius(), settings_.maxAgentRadius), agent.height(),
                        agent.speed(), agent.acceleration());
    const int index = crowd_->addAgent(&spot->position.x, &params);
    if (index < 0) {
        Regrow();  // joins everyone, this agent too
        return agent.crowdIndex_ >= 0;
    }
    agent.crowdIndex_ = index;
    agent.warpPending_ = false;
    agent.velocity_ = {};
    agent.route_ = NavMeshAgent::Route::None;
    agent.targetDirty_ = agent.hasDestination_;
    Place(agent, ToVec(crowd_->getAgent(index)->npos));
    return true;
}

void NavWorld::Rejoin(NavMeshAgent& agent) {
    crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    Join(agent);
}

// The crowd is full: a new one twice the size, everyone joining it where they stand.
void NavWorld::Regrow() {
    capacity_ *= 2;
    for (const auto& h : agents_) {
        if (NavMeshAgent* a = h.get())
            a->crowdIndex_ = -1;
    }
    crowd_ = MakeCrowd(*mesh_, capacity_, settings_.maxAgentRadius);
    if (!crowd_) {
        engine_.log().Error(
            fmt::format("nav: no crowd for {} agents; agents stand still", capacity_));
        return;
    }
    for (const auto& h : agents_) {
        if (NavMeshAgent* a = h.get(); a && a->crowdIndex_ < 0)
            Join(*a);
    }
}

void NavWorld::Place(NavMeshAgent& agent, Vec3 onMesh) {
    engine::Transform& t = agent.transform();
    t.SetPosition(onMesh + Vec3::Up() * agent.baseOffset());
    agent.written_ = t.position();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] the crowd step

void NavWorld::AfterUpdate() {
    Step(engine_.time().deltaTime());
}

void NavWorld::Step(float dt) {
    if (!crowd_) {
        if (!agents_.empty() && !reportedNoMesh_) {
            engine_.log().Error("nav: this scene has no navigation mesh; agents stand still");
            reportedNoMesh_ = true;
        }
        return;
    }
    // Joining may regrow the crowd, which re-joins everyone; nothing here adds or removes
    // entries of the list, and no game code runs.
    for (const auto& h : agents_) {
        if (!crowd_)
            return;  // a regrow failed
        NavMeshAgent* a = h.get();
        if (!a || (a->crowdIndex_ < 0 && !Join(*a)))
            continue;
        SyncPosition(*a);
        SyncTarget(*a);
        SyncParams(*a);
    }
    if (!crowd_)
        return;
    if (dt > 0) {
        const int steps = std::max(1, static_cast<int>(std::ceil(dt / kMaxCrowdStep)));
        for (int i = 0; i < steps; ++i)
            crowd_->update(dt / static_cast<float>(steps), nullptr);
    }
    for (const auto& h : agents_) {
        if (NavMeshAgent* a = h.get(); a && a->crowdIndex_ >= 0)
            ReadBack(*a, dt);
    }
}

// An object moved by someone else takes its agent along: a short push slides over the mesh
// from where the agent was (walls hold), a long move puts the agent down at the new place.
void NavWorld::SyncPosition(NavMeshAgent& agent) {
    const Vec3 now = agent.transform().position();
    if (!agent.warpPending_ && now == agent.written_)
        return;
    dtCrowdAgent& ag = *crowd_->getEditableAgent(agent.crowdIndex_);
    const Vec3 feet = now - Vec3::Up() * agent.baseOffset();
    if (agent.warpPending_ || engine::Distance(feet, ToVec(ag.npos)) > kSlideLimit) {
        Rejoin(agent);
        return;
    }
    ag.corridor.movePosition(&feet.x, &mesh_->query(), &mesh_->filter());
    dtVcopy(ag.npos, ag.corridor.getPos());
}

void NavWorld::SyncTarget(NavMeshAgent& agent) {
    if (agent.crowdIndex_ < 0 || !agent.targetDirty_)
        return;
    agent.targetDirty_ = false;
    if (!agent.hasDestination_) {
        crowd_->resetMoveTarget(agent.crowdIndex_);
        agent.route_ = NavMeshAgent::Route::None;
        return;
    }
    const auto goal = mesh_->Closest(agent.destination_);
    if (!goal) {
        agent.route_ = NavMeshAgent::Route::Failed;
        return;
    }
    // Asking again for the point already being walked to keeps the path (behaviours repeat
    // their destination every frame).
    const bool same = agent.route_ != NavMeshAgent::Route::None &&
                      agent.route_ != NavMeshAgent::Route::Failed &&
                      goal->poly == agent.targetPoly_ && goal->position == agent.destination_;
    agent.destination_ = goal->position;
    agent.targetPoly_ = goal->poly;
    if (same)
        return;
    agent.route_ = crowd_->requestMoveTarget(agent.crowdIndex_, goal->poly, &goal->position.x)
                       ? NavMeshAgent::Route::Planning
                       : NavMeshAgent::Route::Failed;
}

void NavWorld::SyncParams(NavMeshAgent& agent) {
    if (agent.crowdIndex_ < 0)
        return;
    dtCrowdAgent& ag = *crowd_->getEditableAgent(agent.crowdIndex_);
    const bool following = agent.route_ == NavMeshAgent::Route::Following;
    const float speed = agent.isStopped() ? 0.0f
                        : following       ? BrakingSpeed(agent, agent.remaining_)
                                          : agent.speed();
    ag.params = MakeAgentParams(std::min(agent.radius(), settings_.maxAgentRadius), agent.height(),
                                speed, agent.acceleration());
    if (agent.velocityOverride_) {
        // No acceleration for this step: the velocity set is the velocity used.
        const Vec3 v = *agent.velocityOverride_;
        agent.velocityOverride_.reset();
        dtVcopy(ag.vel, &v.x);
        dtVcopy(ag.nvel, &v.x);
        ag.params.maxAcceleration = 0;
    }
}

void NavWorld::ReadBack(NavMeshAgent& agent, float dt) {
    const dtCrowdAgent& ag = *crowd_->getAgent(agent.crowdIndex_);
    using Route = NavMeshAgent::Route;
    switch (ag.targetState) {
        case DT_CROWDAGENT_TARGET_VALID:
            agent.route_ = Route::Following;
            break;
        case DT_CROWDAGENT_TARGET_FAILED:
            agent.route_ = Route::Failed;
            break;
        case DT_CROWDAGENT_TARGET_NONE:
            agent.route_ = Route::None;
            break;
        default:
            agent.route_ = Route::Planning;
            break;
    }
    agent.remaining_ = agent.route_ == Route::Following ? RemainingAlongCorners(ag) : 0;
    agent.velocity_ = ToVec(ag.vel);
    Place(agent, ToVec(ag.npos));
    const Vec3 flat{agent.velocity_.x, 0, agent.velocity_.z};
    if (dt > 0 && flat.Length() > kTurnMinSpeed) {
        TurnTowards(agent.transform(), flat, agent.angularSpeed() * dt);
    }
}

}  // namespace nav
