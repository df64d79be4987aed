// The navigation of the running scene: the mesh built from its NavSurface and NavObstacle
// boxes, the crowd that moves every NavMeshAgent over it, and queries on the mesh.
//
// When the crowd moves: once per frame, in the AfterUpdate hook, with the frame's scaled time.
// That is after Update and the sequences, so destinations, stops and pushes that behaviours make
// there count in the same frame, and LateUpdate (follow cameras) and drawing see where the
// agents now are. Time scale 0 holds them.
//
// A solo (one tile) mesh is built when a scene has loaded; 100 x 100 m builds in tens of
// milliseconds (see bench/NavBench.cpp), so a scene loaded again over the same boxes takes the
// mesh built the first time (NavMeshCache.h). Objects added later need a Rebuild().
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "CrowdSetup.h"
#include "NavMesh.h"
#include "NavSettings.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Subsystem.h"

namespace engine {
class Engine;
}

namespace nav {

class NavMeshAgent;

class NavWorld final : public engine::Subsystem {
public:
    explicit NavWorld(engine::Engine& engine, NavSettings settings = {});
    ~NavWorld() override;

    // Builds the mesh again from the active boxes (or takes the one built before from the same
    // boxes) and puts every agent back on it, at the point nearest where it stands. A scene
    // without NavSurface has no mesh.
    void Rebuild();
    const NavMesh* mesh() const { return mesh_.get(); }
    const NavSettings& settings() const { return settings_; }

    // Nearest point on the mesh no farther than `maxDistance` from `point`.
    std::optional<engine::Vec3> SamplePosition(engine::Vec3 point, float maxDistance) const;
    // Nearest point on the mesh, however far.
    std::optional<engine::Vec3> ClosestPoint(engine::Vec3 point) const;
    // Corners of the shortest path, both ends included; empty without a mesh or path.
    std::vector<engine::Vec3> FindPath(engine::Vec3 from, engine::Vec3 to) const;

    // Agents moving in the crowd now.
    int crowdSize() const;
    // Hands the agents' requests to the crowd, moves it by `dt` seconds and writes the agents'
    // positions back. AfterUpdate calls it with the frame's scaled time.
    void Step(float dt);

    void AfterUpdate() override;
    void SceneLoaded() override { Rebuild(); }
    void Restart() override;

private:
    friend class NavMeshAgent;

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

    bool Join(NavMeshAgent& agent);
    void Rejoin(NavMeshAgent& agent);
    void Regrow();
    void SyncPosition(NavMeshAgent& agent);
    void SyncTarget(NavMeshAgent& agent);
    void SyncParams(NavMeshAgent& agent);
    void ReadBack(NavMeshAgent& agent, float dt);
    void Place(NavMeshAgent& agent, engine::Vec3 onMesh);

    engine::Engine& engine_;
    NavSettings settings_;
    std::shared_ptr<const NavMesh> mesh_;  // shared with the cache
    CrowdPtr crowd_;
    int capacity_;
    std::vector<engine::Handle<NavMeshAgent>> agents_;
    bool reportedNoMesh_ = false;
};

}  // namespace nav
