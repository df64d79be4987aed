// The components' life cycle: Awake, OnEnable, Start, OnDisable and OnDestroy as objects are
// made, shown, hidden and destroyed, the per-frame call lists, and the build batches that hold
// the calls back until a scene or a template copy is whole.
//
// [SECTION] refreshing objects and components
// [SECTION] switching components on and off
// [SECTION] the per-frame call lists
// [SECTION] the application's pause
// [SECTION] a component's last calls
// [SECTION] build batches
#include <fmt/format.h>

#include <unordered_set>

#ifdef MEADOW_CHECKED_HANDLES
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#endif

#include "EngineState.h"

namespace engine {

#ifdef MEADOW_CHECKED_HANDLES
namespace {

// What a stale handle's message calls the component: its type and its object.
std::string Describe(const Component& c) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> type(
        abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
    return fmt::format("component {} of '{}'", type ? type.get() : typeid(c).name(),
                       c.gameObject().name());
}

}  // namespace
#endif

// ---------------------------------------------------------------------------------------------
// [SECTION] refreshing objects and components

void Engine::State::Collect(GameObject& root, std::vector<GameObject*>& out) const {
    out.push_back(&root);
    for (Transform* child : root.transform().children())
        Collect(child->gameObject(), out);
}

void Engine::State::RefreshLifecycle(GameObject& root) {
    if (building()) {
        builtObjects_.emplace_back(root);
        return;
    }
    std::vector<GameObject*> objects;
    Collect(root, objects);
    Reconcile(objects);
}

// A switch asked for from inside the OnEnable / OnDisable calls of the object's own switch (a
// handler showing the object whose hiding called it) would leave the components after the
// handler with neither call. It is kept and made once every component has had the calls of the
// switch before, so each sees both. Bounded: an object that keeps switching itself back stops.
void Engine::State::SetActive(GameObject& o, bool active) {
    if (o.switching_) {
        o.wantedActive_ = active;
        return;
    }
    if (o.activeSelf_ == active)
        return;
    o.activeSelf_ = active;
    if (building()) {
        builtObjects_.emplace_back(o);
        return;
    }
    constexpr int kMaxSwitches = 16;
    const Handle<GameObject> alive(o);
    std::vector<GameObject*> objects;
    for (int round = 1;; ++round) {
        o.wantedActive_ = o.activeSelf_;
        objects.clear();
        Collect(o, objects);
        Reconcile(objects, &o);
        if (!alive || o.wantedActive_ == o.activeSelf_)
            return;
        if (round == kMaxSwitches) {
            engine.log_.Error(fmt::format(
                "SetActive: '{}' switched itself back {} times from its own OnEnable / OnDisable; "
                "it stays {}",
                o.name(), kMaxSwitches, o.activeSelf_ ? "active" : "inactive"));
            return;
        }
        o.activeSelf_ = o.wantedActive_;
    }
}

void Engine::State::RefreshComponent(Component& c) {
    GameObject& o = c.gameObject();
    if (building()) {
        builtObjects_.emplace_back(o);
        return;
    }
    // Only this component: adding the n-th component must not revisit the other n-1.
    if (!o.isPrototype_ && o.activeInHierarchy())
        Wake(c);
    SyncEnabled(c);
}

// Brings every component of `objects` in line with its object's activity: first every Awake
// that is due, then OnEnable / OnDisable. Callbacks may change activity again; each call sees
// the state as it is when it runs. `switching` is the object whose SetActive asked for this;
// while its components get OnEnable / OnDisable, switches of it wait (see SetActive).
void Engine::State::Reconcile(const std::vector<GameObject*>& objects, GameObject* switching) {
    std::vector<Handle<GameObject>> live(objects.begin(), objects.end());
    for (const auto& h : live) {
        GameObject* o = h.get();
        if (!o || o->isPrototype_)
            continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            // An Awake may hide its own object; the rest wake when it is shown again.
            if (!o->activeInHierarchy())
                break;
            Wake(*o->components_[i]);
        }
    }
    const Handle<GameObject> switched(switching);
    if (switching)
        switching->switching_ = true;
    for (const auto& h : live) {
        GameObject* o = h.get();
        if (!o)
            continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            SyncEnabled(c);
            // Sequences stop with their object, not with a disabled component.
            if (!o->activeInHierarchy() && !c.routines_.empty())
                scheduler_.StopAllOf(&c);
        }
    }
    if (GameObject* o = switched.get())
        o->switching_ = false;
}

void Engine::State::Wake(Component& c) {
    if (c.awoken_ || c.destroying_)
        return;
    c.awoken_ = true;
    c.Awake();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] switching components on and off

// OnEnable or OnDisable when the component's state differs from what its flag and its
// object's activity ask for.
void Engine::State::SyncEnabled(Component& c) {
    const GameObject& o = c.gameObject();
    const bool should =
        !o.isPrototype_ && o.activeInHierarchy() && c.enabled_ && c.awoken_ && !c.destroying_;
    if (should && !c.on_) {
        TurnOn(c);
    } else if (!should && c.on_) {
        TurnOff(c);
    }
}

void Engine::State::TurnOn(Component& c) {
    c.on_ = true;
    c.OnEnable();
    if (!c.on_)
        return;
    if (c.started_) {
        AddToLists(c);
    } else if (!c.pendingStart_) {
        c.pendingStart_ = true;
        pendingStart_.emplace_back(c);
    }
}

void Engine::State::TurnOff(Component& c) {
    c.on_ = false;
    RemoveFromLists(c);
    c.OnDisable();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] the per-frame call lists

void Engine::State::AddToLists(Component& c) {
    for (List* list : {&update_, &late_, &fixed_, &gui_}) {
        if (!(c.skip_ & (1u << list->pass)))
            AddTo(*list, c);
    }
}

void Engine::State::RemoveFromLists(Component& c) {
    for (List* list : {&update_, &late_, &fixed_, &gui_})
        RemoveFrom(*list, c);
}

void Engine::State::AddTo(List& list, Component& c) {
    int& index = c.passes_[list.pass].index;
    if (index >= 0)
        return;
    index = static_cast<int>(list.items.size());
    list.items.push_back(&c);
}

void Engine::State::RemoveFrom(List& list, Component& c) {
    int& index = c.passes_[list.pass].index;
    if (index < 0)
        return;
    if (list.running && static_cast<std::size_t>(index) <= list.cursor)
        c.passes_[list.pass].ran = list.number;  // called in this pass already
    list.items[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    list.dirty = true;
}

void Engine::State::Compact(List& list) {
    if (!list.dirty)
        return;
    std::size_t out = 0;
    for (Component* c : list.items) {
        if (!c)
            continue;
        c->passes_[list.pass].index = static_cast<int>(out);
        list.items[out++] = c;
    }
    list.items.resize(out);
    list.dirty = false;
}

void Engine::State::FlushStarts() {
    if (pendingStart_.empty())
        return;
    std::vector<Handle<Component>> starting;
    starting.swap(pendingStart_);
    for (const auto& h : starting) {
        Component* c = h.get();
        if (!c)
            continue;
        if (!c->on_ || c->started_) {
            c->pendingStart_ = false;
            continue;
        }
        // Destroyed before its start (a duplicate singleton in its Awake): it goes at the end
        // of the frame without ever starting.
        if (DestroyQueued(*c)) {
            pendingStart_.push_back(h);
            continue;
        }
        c->pendingStart_ = false;
        c->started_ = true;
        c->Start();
        if (c->on_)
            AddToLists(*c);
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] the application's pause

void Engine::State::SetApplicationPaused(bool paused) {
    // A paused app may be killed without another word: changes a failing disk refused get one
    // more try now.
    if (paused)
        engine.prefs_.Flush();
    std::vector<Handle<Component>> targets;
    for (GameObject* o : objects_) {
        if (!o || !o->activeInHierarchy())
            continue;
        for (const auto& c : o->components_) {
            if (c->on_)
                targets.emplace_back(c.get());
        }
    }
    for (const auto& h : targets) {
        if (Component* c = h.get())
            c->OnApplicationPause(paused);
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] a component's last calls

// A component's last calls: OnDisable if it is on, then OnDestroy if it was awake. Marked
// first, so that nothing its callbacks do (enable it, show or move its object) switches it on
// again, and it starts no sequence that would outlive it.
void Engine::State::EndComponent(Component& c) {
    c.destroying_ = true;
    if (c.on_)
        TurnOff(c);
    scheduler_.StopAllOf(&c);
    if (c.awoken_)
        c.OnDestroy();
#ifdef MEADOW_CHECKED_HANDLES
    ObjectTable::RecordDying(c.id(), Describe(c));
#endif
}

// ---------------------------------------------------------------------------------------------
// [SECTION] build batches

void Engine::State::BeginBuild() {
    ++buildDepth_;
}

void Engine::State::EndBuild() {
    if (buildDepth_ <= 0)
        return;
    if (--buildDepth_ > 0)
        return;
    // Every touched object with its subtree (descendants made before the build may have been
    // re-parented under a built one), each once, in the order they were first touched. A set,
    // not a search of the list: a world scene touches thousands of objects.
    std::vector<GameObject*> all;
    std::unordered_set<const GameObject*> seen;
    std::vector<GameObject*> subtree;
    for (const auto& h : builtObjects_) {
        GameObject* o = h.get();
        if (!o || seen.count(o))
            continue;  // gone, or already taken with its whole subtree
        subtree.clear();
        Collect(*o, subtree);
        for (GameObject* s : subtree) {
            if (seen.insert(s).second)
                all.push_back(s);
        }
    }
    builtObjects_.clear();
    Reconcile(all);
}

}  // namespace engine
