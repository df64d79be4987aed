// The engine's machinery, behind Engine.h: the object list, the life cycle's call lists and
// pending starts, the queues of delayed calls and destroys, scenes, templates and subsystems,
// with the functions that keep them. Only the engine's own sources include this header; the
// platform subsystems use EngineInternal.h, game code Engine.h.
//
// [SECTION] objects and destroying   Engine.cpp
// [SECTION] life cycle               Lifecycle.cpp
// [SECTION] build batches            Lifecycle.cpp
// [SECTION] delayed calls            Engine.cpp
// [SECTION] scenes                   Engine.cpp
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine.h"
#include "Subsystem.h"

namespace engine {

// Nested in Engine, so it reaches what GameObject, Component, Transform, Time and Scene open to
// their friend Engine, and the engine's own members (time, log, store) through `engine`.
struct Engine::State {
    explicit State(Engine& owner) : engine(owner) {}

    struct Invocation {
        Handle<Component> owner;
        std::string method;
        double due;
        float repeat;
    };
    struct DelayedDestroy {
        Handle<Object> target;
        double due;
    };
    // A per-frame call list: contiguous, entries nulled on removal and compacted after a pass,
    // so a pass survives components being added, disabled or destroyed while it runs. A
    // component taken off the list after its call in a pass is stamped with the pass's number,
    // so that if it is put back (appended) in the same pass it is not called twice. Only
    // removals stamp: the call itself costs nothing extra.
    struct List {
        explicit List(Component::FramePass p) : pass(p) {}
        std::vector<Component*> items;
        Component::FramePass pass;
        std::uint32_t number = 0;  // of the pass running or last run
        std::size_t cursor = 0;    // the entry being called while `running`
        bool running = false;
        bool dirty = false;
    };

    // [SECTION] objects and destroying ------------------------------------------------------
    void Track(GameObject& object);
    void DestroyAfter(Object* target, float delay);
    void QueueDestroy(Object& target);
    // Queued for the end-of-frame destroy, itself or through its object or an ancestor.
    static bool DestroyQueued(const Component& c);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FlushDestroys();
    void UnloadAll(bool includeSurvivors);
    void CompactObjects();

    // [SECTION] life cycle ------------------------------------------------------------------
    void Collect(GameObject& root, std::vector<GameObject*>& out) const;
    void RefreshLifecycle(GameObject& root);
    void RefreshComponent(Component& component);
    void SetActive(GameObject& object, bool active);
    void Reconcile(const std::vector<GameObject*>& objects, GameObject* switching = nullptr);
    void Wake(Component& c);
    void SyncEnabled(Component& c);
    void TurnOn(Component& c);
    void TurnOff(Component& c);
    // A component's last calls, when it or its object is destroyed.
    void EndComponent(Component& component);
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    static void AddTo(List& list, Component& c);
    static void RemoveFrom(List& list, Component& c);
    static void Compact(List& list);
    void FlushStarts();
    // One pass of a call list; the frame's hot loop, so it is inline here.
    template <typename Call>
    void RunList(List& list, Call call);
    void SetApplicationPaused(bool paused);

    // [SECTION] build batches ---------------------------------------------------------------
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // [SECTION] delayed calls ---------------------------------------------------------------
    void ScheduleInvoke(Component& owner, std::string_view method, float delay, float repeat);
    void CancelInvokes(const Component& owner, std::string_view method);
    bool IsInvoking(const Component& owner, std::string_view method) const;
    void RunInvokes();

    // [SECTION] scenes ----------------------------------------------------------------------
    void ApplySceneLoad();

    Engine& engine;
    Scheduler scheduler_;

    std::vector<GameObject*> objects_;  // owned; nullptr where one was destroyed
    std::size_t liveObjects_ = 0;
    int buildDepth_ = 0;
    std::vector<Handle<GameObject>> builtObjects_;  // touched while building
    std::uint64_t tagChanges_ = 0;                  // EngineInternals::CountTagChange

    std::vector<Handle<Component>> pendingStart_;
    List update_{Component::kUpdatePass}, late_{Component::kLatePass},
        fixed_{Component::kFixedPass}, gui_{Component::kGUIPass};

    std::vector<Invocation> invokes_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    std::unordered_map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    int asyncFrames_ = 10;

    std::unordered_map<const Template*, Handle<GameObject>> prototypes_;
    Handle<GameObject> prototypeHolder_;

    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemIndex_;
};

template <typename Call>
void Engine::State::RunList(List& list, Call call) {
    Compact(list);
    if (++list.number == 0)
        list.number = 1;  // 0 means "never called"
    const unsigned skipBit = 1u << list.pass;
    list.running = true;
    // By index: entries added during the pass are appended and run in this pass too, unless
    // they were called in it already (taken off after their call and put back since). Only
    // appended entries can have been, so only they are checked.
    const auto callAt = [&](std::size_t i, Component& c) {
        list.cursor = i;
        call(c);
        if (c.skip_ & skipBit)
            RemoveFrom(list, c);
    };
    const std::size_t before = list.items.size();
    for (std::size_t i = 0; i < before; ++i) {
        if (Component* c = list.items[i])
            callAt(i, *c);
    }
    for (std::size_t i = before; i < list.items.size(); ++i) {
        if (Component* c = list.items[i]; c && c->passes_[list.pass].ran != list.number)
            callAt(i, *c);
    }
    list.running = false;
    Compact(list);
}

}  // namespace engine
