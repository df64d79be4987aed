#include "Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#ifdef MEADOW_CHECKED_HANDLES
#include <cxxabi.h>

#include <memory>
#endif

#include "ObjectPath.h"
#include "Statics.h"
#include "Subsystem.h"

namespace engine {

Engine::Engine() = default;

Engine::~Engine() {
    UnloadAll(true);
    scheduler_.StopAll();
    // Subsystems may hold handles only; drop them after the objects they served.
    subsystemIndex_.clear();
    subsystems_.clear();
}

void Engine::FatalMissing(const char* type) {
    std::fprintf(stderr, "engine: subsystem %s was never added\n", type);
    std::abort();
}

// ---------------------------------------------------------------------------------------------
// Objects and look-ups

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto* object = new GameObject(*this, std::move(name));
    Track(*object);
    if (parent) {
        if (parent->gameObject().isPrototype_)
            object->isPrototype_ = true;
        // Refreshes its life cycle; a parent being destroyed is refused and leaves a root.
        if (!object->transform().SetParent(parent, false))
            RefreshLifecycle(*object);
    } else {
        RefreshLifecycle(*object);
    }
    return *object;
}

void Engine::Track(GameObject& object) {
    object.index_ = objects_.size();
    objects_.push_back(&object);
    ++liveObjects_;
}

std::size_t Engine::ObjectCount() const {
    return liveObjects_;
}

void Engine::Destroy(GameObject* object, float delay) {
    DestroyAfter(object, delay);
}

void Engine::Destroy(Component* component, float delay) {
    DestroyAfter(component, delay);
}

void Engine::DestroyAfter(Object* target, float delay) {
    if (!target)
        return;
    if (delay > 0) {
        delayedDestroys_.push_back({Handle<Object>(target), time_.time_ + delay});
    } else {
        QueueDestroy(*target);
    }
}

void Engine::QueueDestroy(Object& target) {
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        c->destroyQueued_ = true;
    }
    destroyQueue_.emplace_back(&target);
}

bool Engine::DestroyQueued(const Component& c) {
    if (c.destroyQueued_)
        return true;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (t->gameObject().destroyQueued_)
            return true;
    }
    return false;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    object.transform().root().gameObject().survivesSceneLoad_ = true;
}

GameObject* Engine::Find(std::string_view path) const {
    // One path rule for every look-up by name (ObjectPath.h).
    for (GameObject* o : objects_) {
        if (o && o->activeInHierarchy() && PathMatches(*o, path))
            return o;
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (GameObject* o : objects_) {
        if (o && o->tag() == tag && o->activeInHierarchy())
            return o;
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects_) {
        if (o && o->tag() == tag && o->activeInHierarchy())
            out.push_back(o);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void Engine::Collect(GameObject& root, std::vector<GameObject*>& out) const {
    out.push_back(&root);
    for (Transform* child : root.transform().children())
        Collect(child->gameObject(), out);
}

void Engine::RefreshLifecycle(GameObject& root) {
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
void Engine::SetActive(GameObject& o, bool active) {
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
            log_.Error(fmt::format(
                "SetActive: '{}' switched itself back {} times from its own OnEnable / OnDisable; "
                "it stays {}",
                o.name(), kMaxSwitches, o.activeSelf_ ? "active" : "inactive"));
            return;
        }
        o.activeSelf_ = o.wantedActive_;
    }
}

void Engine::RefreshComponent(Component& c) {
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
void Engine::Reconcile(const std::vector<GameObject*>& objects, GameObject* switching) {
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

void Engine::Wake(Component& c) {
    if (c.awoken_ || c.destroying_)
        return;
    c.awoken_ = true;
    c.Awake();
}

// OnEnable or OnDisable when the component's state differs from what its flag and its
// object's activity ask for.
void Engine::SyncEnabled(Component& c) {
    const GameObject& o = c.gameObject();
    const bool should =
        !o.isPrototype_ && o.activeInHierarchy() && c.enabled_ && c.awoken_ && !c.destroying_;
    if (should && !c.on_) {
        TurnOn(c);
    } else if (!should && c.on_) {
        TurnOff(c);
    }
}

void Engine::TurnOn(Component& c) {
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

void Engine::TurnOff(Component& c) {
    c.on_ = false;
    RemoveFromLists(c);
    c.OnDisable();
}

void Engine::AddToLists(Component& c) {
    for (List* list : {&update_, &late_, &fixed_, &gui_}) {
        if (!(c.skip_ & (1u << list->pass)))
            AddTo(*list, c);
    }
}

void Engine::RemoveFromLists(Component& c) {
    for (List* list : {&update_, &late_, &fixed_, &gui_})
        RemoveFrom(*list, c);
}

void Engine::AddTo(List& list, Component& c) {
    int& index = c.passes_[list.pass].index;
    if (index >= 0)
        return;
    index = static_cast<int>(list.items.size());
    list.items.push_back(&c);
}

void Engine::RemoveFrom(List& list, Component& c) {
    int& index = c.passes_[list.pass].index;
    if (index < 0)
        return;
    if (list.running && static_cast<std::size_t>(index) <= list.cursor)
        c.passes_[list.pass].ran = list.number;  // called in this pass already
    list.items[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    list.dirty = true;
}

void Engine::Compact(List& list) {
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

void Engine::FlushStarts() {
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

template <typename Call>
void Engine::RunList(List& list, Call call) {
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

void Engine::SetApplicationPaused(bool paused) {
    // A paused app may be killed without another word: changes a failing disk refused get one
    // more try now.
    if (paused)
        prefs_.Flush();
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
// Delayed calls

void Engine::ScheduleInvoke(Component& owner, std::string_view method, float delay, float repeat) {
    invokes_.push_back({Handle<Component>(owner), std::string(method),
                        time_.time_ + std::max(0.0f, delay), repeat});
}

void Engine::CancelInvokes(const Component& owner, std::string_view method) {
    for (Invocation& inv : invokes_) {
        if (inv.owner.get() == &owner && (method.empty() || inv.method == method)) {
            inv.owner.reset();  // swept after the pass; erasing here could break a running pass
        }
    }
}

bool Engine::IsInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& inv) {
        return inv.owner.get() == &owner && inv.method == method;
    });
}

void Engine::RunInvokes() {
    const double now = time_.time_;
    // Only the calls scheduled before the pass: one that schedules itself with no delay runs
    // again next frame instead of looping here.
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* owner = invokes_[i].owner.get();
        if (!owner || invokes_[i].due > now)
            continue;
        const std::string method = invokes_[i].method;
        if (invokes_[i].repeat > 0) {
            invokes_[i].due += invokes_[i].repeat;
        } else {
            invokes_[i].owner.reset();
        }
        if (!owner->Call(method)) {
            log_.Error(fmt::format("Trying to Invoke method: {} couldn't be called.", method));
        }
    }
    std::erase_if(invokes_, [](const Invocation& inv) { return !inv.owner; });
}

// ---------------------------------------------------------------------------------------------
// Destroying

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

void Engine::DestroyNow(GameObject& object) {
    if (object.destroying_)
        return;
    std::vector<GameObject*> subtree;
    Collect(object, subtree);
    for (GameObject* o : subtree)
        o->destroying_ = true;
    Reconcile(subtree);  // every OnDisable of the subtree before any OnDestroy; sequences stop
    for (GameObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            EndComponent(*o->components_[i]);
    }
    object.transform().Detach();
    // Children first, so that no object outlives its parent.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        objects_[o->index_] = nullptr;
        --liveObjects_;
#ifdef MEADOW_CHECKED_HANDLES
        ObjectTable::RecordDying(o->id(), fmt::format("game object '{}'", o->name()));
#endif
        delete o;
    }
}

// A component's last calls: OnDisable if it is on, then OnDestroy if it was awake. Marked
// first, so that nothing its callbacks do (enable it, show or move its object) switches it on
// again, and it starts no sequence that would outlive it.
void Engine::EndComponent(Component& c) {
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

void Engine::DestroyComponentNow(Component& c) {
    GameObject& owner = c.gameObject();
    EndComponent(c);
    auto& list = owner.components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            list.erase(it);
            break;
        }
    }
}

void Engine::FlushDestroys() {
    // OnDestroy may destroy more; bounded so a loop in game code cannot hang the frame.
    for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
        std::vector<Handle<Object>> queue;
        queue.swap(destroyQueue_);
        for (const auto& h : queue) {
            Object* o = h.get();
            if (!o)
                continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(*c);
            }
        }
    }
}

void Engine::CompactObjects() {
    if (objects_.size() < 64 || liveObjects_ * 2 > objects_.size())
        return;
    std::size_t out = 0;
    for (GameObject* o : objects_) {
        if (!o)
            continue;
        o->index_ = out;
        objects_[out++] = o;
    }
    objects_.resize(out);
}

void Engine::UnloadAll(bool includeSurvivors) {
    // In rounds: what an OnDestroy makes while the scene goes (an effect, a sound) goes too.
    // Bounded so a loop in game code cannot hang the load.
    for (int round = 0; round < 16; ++round) {
        std::vector<Handle<GameObject>> roots;
        for (GameObject* o : objects_) {
            if (!o || o->transform().parent())
                continue;
            if (includeSurvivors || !o->survivesSceneLoad_)
                roots.emplace_back(o);
        }
        if (roots.empty())
            break;
        for (const auto& h : roots) {
            if (GameObject* o = h.get())
                DestroyNow(*o);
        }
    }
    CompactObjects();
}

// ---------------------------------------------------------------------------------------------
// Templates

void Engine::BeginBuild() {
    ++buildDepth_;
}

void Engine::EndBuild() {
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

GameObject& Engine::Instantiate(const TemplateRef& tmpl, Vec3 position, Quat rotation,
                                Transform* parent) {
    BeginBuild();
    GameObject& root = CreateObject(tmpl ? tmpl->name : std::string("(no template)"), parent);
    root.origin_ = tmpl;
    if (tmpl && tmpl->build)
        tmpl->build(root);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    EndBuild();
    return root;
}

GameObject* Engine::Instantiate(const GameObject& original, Vec3 position, Quat rotation) {
    if (!original.origin_) {
        log_.Error(fmt::format("Instantiate: '{}' was not made from a template", original.name()));
        return nullptr;
    }
    return &Instantiate(original.origin_, position, rotation);
}

GameObject& Engine::Prototype(const TemplateRef& tmpl) {
    if (auto it = prototypes_.find(tmpl.get()); it != prototypes_.end()) {
        if (GameObject* o = it->second.get())
            return *o;
    }
    if (!prototypeHolder_) {
        GameObject& holder = CreateObject("[templates]");
        holder.activeSelf_ = false;
        holder.isPrototype_ = true;
        holder.survivesSceneLoad_ = true;
        prototypeHolder_ = Handle<GameObject>(holder);
    }
    BeginBuild();
    GameObject& root = CreateObject(tmpl->name, &prototypeHolder_->transform());
    root.origin_ = tmpl;
    if (tmpl->build)
        tmpl->build(root);
    std::vector<GameObject*> subtree;
    Collect(root, subtree);
    for (GameObject* o : subtree)
        o->isPrototype_ = true;
    EndBuild();
    prototypes_[tmpl.get()] = Handle<GameObject>(root);
    return root;
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
    return scenes_.find(std::string(name)) != scenes_.end();
}

void Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        log_.Error(fmt::format("Scene '{}' couldn't be loaded because it is not registered", name));
        return;
    }
    pendingScene_ = std::string(name);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        log_.Error(fmt::format("Scene '{}' couldn't be loaded because it is not registered", name));
        op->done_ = true;
        return op;
    }
    op->scene_ = std::string(name);
    op->framesLeft_ = asyncFrames_;
    asyncLoads_.push_back(op);
    return op;
}

void Engine::ApplySceneLoad() {
    for (auto& op : asyncLoads_) {
        if (op->framesLeft_ > 0) {
            --op->framesLeft_;
            op->progress_ = 0.9f * (1.0f - static_cast<float>(op->framesLeft_) /
                                               static_cast<float>(asyncFrames_));
        } else if (op->allowSceneActivation && pendingScene_.empty()) {
            pendingScene_ = op->scene_;
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    std::erase_if(asyncLoads_, [](const auto& op) { return op->done_; });
    if (pendingScene_.empty())
        return;
    const std::string name = std::exchange(pendingScene_, {});
    UnloadAll(false);
    activeScene_ = name;
    for (auto& s : subsystems_)
        s->SceneBuilding();
    BeginBuild();
    scenes_.at(name)(*this);
    EndBuild();
    // Still the end of the frame: what the new scene's Awakes destroyed (duplicate singletons)
    // goes before its first frame and before the subsystems look at it.
    FlushDestroys();
    for (auto& s : subsystems_)
        s->SceneLoaded();
}

void Engine::StartIn(std::string_view name) {
    LoadScene(name);
    ApplySceneLoad();
}

void Engine::RestartApplication(std::string_view firstScene) {
    UnloadAll(true);
    prototypes_.clear();
    prototypeHolder_.reset();
    scheduler_.StopAll();
    invokes_.clear();
    destroyQueue_.clear();
    delayedDestroys_.clear();
    pendingStart_.clear();
    asyncLoads_.clear();
    pendingScene_.clear();
    activeScene_.clear();
    ResetAllStatics();
    time_.Reset();
    // Waits that the first scene's Awakes start count from the new start, not the old run's.
    scheduler_.SetClock(time_.frameCount_, time_.time_, time_.unscaledTime_);
    random_.Reset();
    for (auto& s : subsystems_)
        s->Restart();
    // The save is kept: read it back as a new process would.
    if (const std::string path = prefs_.Path(); !path.empty()) {
        prefs_.Close();
        prefs_.Open(path);
    }
    StartIn(firstScene);
}

// ---------------------------------------------------------------------------------------------
// The frame

// One frame, in this order:
//   1. input          subsystems latch the input state (BeginFrame)
//   1b. callbacks     results other threads queued for the main loop (DeliverCallbacks)
//   2. fixed steps    as many as scaled time asks: Starts due, physics and trigger events
//                     (FixedStep), then FixedUpdate
//   3. Update         after the Starts that are due
//   4. sequences      timed sequences whose wait ended, then due delayed calls and delayed
//                     destroys; then AfterUpdate (navigation agents move)
//                     and widget events (clicks, toggle values, typed text) reach listeners
//   5. LateUpdate     (follow cameras see this frame's positions)
//   6. drawing        BeginDraw, OnGUI, EndDraw (widgets)
//   7. end of frame   deferred destroys, EndFrame, then a requested scene load (what its
//                     Awakes destroy goes right after it is built)
void Engine::Frame(float realSeconds) {
    // 1. input
    for (auto& s : subsystems_)
        s->BeginFrame();

    const float real = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0.0f;
    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = real;
    time_.unscaledTime_ += real;
    clock_.Tick(real);  // a fixed clock keeps pace with the frames
    time_.deltaTime_ = std::min(real, time_.maximumDeltaTime_) * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    scheduler_.SetClock(time_.frameCount_, time_.time_, time_.unscaledTime_);

    // 1b. callbacks queued off the main thread, in this frame's time
    for (auto& s : subsystems_)
        s->DeliverCallbacks();

    // 2. fixed steps
    time_.fixedAccumulator_ += time_.deltaTime_;
    while (time_.fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime_) {
        time_.fixedAccumulator_ -= time_.fixedDeltaTime_;
        time_.fixedTime_ += time_.fixedDeltaTime_;
        time_.inFixedStep_ = true;
        FlushStarts();
        for (auto& s : subsystems_)
            s->FixedStep();
        RunList(fixed_, [](Component& c) { c.FixedUpdate(); });
        time_.inFixedStep_ = false;
    }

    // 3. Update
    FlushStarts();
    RunList(update_, [](Component& c) { c.Update(); });

    // 4. sequences and delayed calls
    scheduler_.ResumeDue();
    RunInvokes();
    for (auto& d : delayedDestroys_) {
        if (Object* target = d.target.get(); target && d.due <= time_.time_) {
            QueueDestroy(*target);
            d.target.reset();
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target.get(); });
    for (auto& s : subsystems_)
        s->AfterUpdate();

    // 5. LateUpdate
    RunList(late_, [](Component& c) { c.LateUpdate(); });

    // 6. drawing
    for (auto& s : subsystems_)
        s->BeginDraw();
    RunList(gui_, [](Component& c) { c.OnGUI(); });
    for (auto& s : subsystems_)
        s->EndDraw();

    // 7. end of frame
    FlushDestroys();
    for (auto& s : subsystems_)
        s->EndFrame();
    ApplySceneLoad();
    CompactObjects();
}

}  // namespace engine
