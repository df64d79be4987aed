// The engine's internal face: what the engine's own parts (objects, components) and the
// platform subsystems call, kept out of Engine.h so that game code sees only what a behaviour
// needs. Reach it with `engine::Internals(engine)`; each call is one call into the machinery
// (EngineState.h), which this header keeps out of sight too.
//
//   life cycle        RefreshLifecycle, RefreshComponent, SetActive
//   build batches     BeginBuild, EndBuild, building
//   delayed calls     ScheduleInvoke, CancelInvokes, IsInvoking
//   sequences         scheduler
//   application       SetApplicationPaused
//   tags              CountTagChange, tagChanges
//   subsystem hooks   Subsystem.h (the frame points a subsystem overrides)
#pragma once

#include <cstdint>
#include <string_view>

#include "Engine.h"
#include "Subsystem.h"

namespace engine {

class EngineInternals {
public:
    explicit EngineInternals(Engine& engine) : engine_(engine) {}

    // [SECTION] life cycle
    // The subtree's place or activity changed: every component gets the calls now due.
    void RefreshLifecycle(GameObject& root);
    // One component was added or its enabled flag changed.
    void RefreshComponent(Component& component);
    // GameObject::SetActive. A switch asked for while the object's components are still
    // getting the calls of its last switch is made once they all have had them.
    void SetActive(GameObject& object, bool active);

    // [SECTION] build batches
    // Builds objects without running their life cycle until the outermost batch ends; then
    // every Awake of the batch runs before any OnEnable. Scene and template builds use it.
    void BeginBuild();
    void EndBuild();
    bool building() const;

    // [SECTION] delayed calls (Component::Invoke and friends)
    void ScheduleInvoke(Component& owner, std::string_view method, float delay, float repeat);
    void CancelInvokes(const Component& owner, std::string_view method);
    bool IsInvoking(const Component& owner, std::string_view method) const;

    // [SECTION] sequences
    Scheduler& scheduler();

    // [SECTION] application
    // Calls OnApplicationPause on every active behaviour.
    void SetApplicationPaused(bool paused);

    // [SECTION] tags
    // GameObject::SetTag, when the tag is a new one. An index by tag rebuilds itself when the
    // count differs from the one it was built at.
    void CountTagChange();
    std::uint64_t tagChanges() const;

private:
    Engine& engine_;
};

inline EngineInternals Internals(Engine& engine) {
    return EngineInternals(engine);
}

}  // namespace engine
