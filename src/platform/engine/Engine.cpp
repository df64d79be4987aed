// The engine: objects and look-ups, destroying, delayed calls, templates, scenes and the frame.
// The components' life cycle is in Lifecycle.cpp; the machinery's state in EngineState.h.
//
// [SECTION] the engine and its machinery
// [SECTION] objects and look-ups
// [SECTION] destroying
// [SECTION] delayed calls
// [SECTION] templates
// [SECTION] scenes
// [SECTION] the frame
#include "Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "EngineState.h"
#include "ObjectPath.h"
#include "Statics.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// [SECTION] the engine and its machinery

Engine::Engine() : state_(std::make_unique<State>(*this)) {}

Engine::~Engine() {
    state_->UnloadAll(true);
    state_->scheduler_.StopAll();
    // Subsystems may hold handles only; drop them after the objects they served.
    state_->subsystemIndex_.clear();
    state_->subsystems_.clear();
}

void Engine::FatalMissing(const char* type) {
    std::fprintf(stderr, "engine: subsystem %s was never added\n", type);
    std::abort();
}

const std::vector<GameObject*>& Engine::objects() const {
    return state_->objects_;
}

Subsystem* Engine::FindSubsystem(std::type_index type) const {
    const auto it = state_->subsystemIndex_.find(type);
    return it == state_->subsystemIndex_.end() ? nullptr : it->second;
}

void Engine::PlugSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem) {
    state_->subsystemIndex_[type] = subsystem.get();
    state_->subsystems_.push_back(std::move(subsystem));
}

// ---------------------------------------------------------------------------------------------
// [SECTION] objects and look-ups

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto* object = new GameObject(*this, std::move(name));
    state_->Track(*object);
    if (parent) {
        if (parent->gameObject().isPrototype_)
            object->isPrototype_ = true;
        // Refreshes its life cycle; a parent being destroyed is refused and leaves a root.
        if (!object->transform().SetParent(parent, false))
            state_->RefreshLifecycle(*object);
    } else {
        state_->RefreshLifecycle(*object);
    }
    return *object;
}

void Engine::State::Track(GameObject& object) {
    object.index_ = objects_.size();
    objects_.push_back(&object);
    ++liveObjects_;
}

std::size_t Engine::ObjectCount() const {
    return state_->liveObjects_;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    object.transform().root().gameObject().survivesSceneLoad_ = true;
}

void Engine::MoveToActiveScene(GameObject& object) {
    object.transform().root().gameObject().survivesSceneLoad_ = false;
}

GameObject* Engine::Find(std::string_view path) const {
    // One path rule for every look-up by name (ObjectPath.h).
    for (GameObject* o : objects()) {
        if (o && o->activeInHierarchy() && PathMatches(*o, path))
            return o;
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (GameObject* o : objects()) {
        if (o && o->tag() == tag && o->activeInHierarchy())
            return o;
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : objects()) {
        if (o && o->tag() == tag && o->activeInHierarchy())
            out.push_back(o);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] destroying

void Engine::Destroy(GameObject* object, float delay) {
    state_->DestroyAfter(object, delay);
}

void Engine::Destroy(Component* component, float delay) {
    state_->DestroyAfter(component, delay);
}

void Engine::State::DestroyAfter(Object* target, float delay) {
    if (!target)
        return;
    if (delay > 0) {
        delayedDestroys_.push_back({Handle<Object>(target), engine.time_.time_ + delay});
    } else {
        QueueDestroy(*target);
    }
}

void Engine::State::QueueDestroy(Object& target) {
    if (auto* go = dynamic_cast<GameObject*>(&target)) {
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(&target)) {
        c->destroyQueued_ = true;
    }
    destroyQueue_.emplace_back(&target);
}

bool Engine::State::DestroyQueued(const Component& c) {
    if (c.destroyQueued_)
        return true;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (t->gameObject().destroyQueued_)
            return true;
    }
    return false;
}

void Engine::State::DestroyNow(GameObject& object) {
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

void Engine::State::DestroyComponentNow(Component& c) {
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

void Engine::State::FlushDestroys() {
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

void Engine::State::CompactObjects() {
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

void Engine::State::UnloadAll(bool includeSurvivors) {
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
// [SECTION] delayed calls

void Engine::State::ScheduleInvoke(Component& owner, std::string_view method, float delay,
                                   float repeat) {
    invokes_.push_back({Handle<Component>(owner), std::string(method),
                        engine.time_.time_ + std::max(0.0f, delay), repeat});
}

void Engine::State::CancelInvokes(const Component& owner, std::string_view method) {
    for (Invocation& inv : invokes_) {
        if (inv.owner.get() == &owner && (method.empty() || inv.method == method)) {
            inv.owner.reset();  // swept after the pass; erasing here could break a running pass
        }
    }
}

bool Engine::State::IsInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& inv) {
        return inv.owner.get() == &owner && inv.method == method;
    });
}

void Engine::State::RunInvokes() {
    const double now = engine.time_.time_;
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
            engine.log_.Error(
                fmt::format("Trying to Invoke method: {} couldn't be called.", method));
        }
    }
    std::erase_if(invokes_, [](const Invocation& inv) { return !inv.owner; });
}

// ---------------------------------------------------------------------------------------------
// [SECTION] templates

GameObject& Engine::Instantiate(const TemplateRef& tmpl, Vec3 position, Quat rotation,
                                Transform* parent) {
    state_->BeginBuild();
    GameObject& root = CreateObject(tmpl ? tmpl->name : std::string("(no template)"), parent);
    root.origin_ = tmpl;
    if (tmpl && tmpl->build)
        tmpl->build(root);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    state_->EndBuild();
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
    State& s = *state_;
    if (auto it = s.prototypes_.find(tmpl.get()); it != s.prototypes_.end()) {
        if (GameObject* o = it->second.get())
            return *o;
    }
    if (!s.prototypeHolder_) {
        GameObject& holder = CreateObject("[templates]");
        holder.activeSelf_ = false;
        holder.isPrototype_ = true;
        holder.survivesSceneLoad_ = true;
        s.prototypeHolder_ = Handle<GameObject>(holder);
    }
    s.BeginBuild();
    GameObject& root = CreateObject(tmpl->name, &s.prototypeHolder_->transform());
    root.origin_ = tmpl;
    if (tmpl->build)
        tmpl->build(root);
    std::vector<GameObject*> subtree;
    s.Collect(root, subtree);
    for (GameObject* o : subtree)
        o->isPrototype_ = true;
    s.EndBuild();
    s.prototypes_[tmpl.get()] = Handle<GameObject>(root);
    return root;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    state_->scenes_[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
    return state_->scenes_.find(std::string(name)) != state_->scenes_.end();
}

const std::string& Engine::activeScene() const {
    return state_->activeScene_;
}

void Engine::SetAsyncLoadFrames(int frames) {
    state_->asyncFrames_ = frames < 1 ? 1 : frames;
}

void Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        log_.Error(fmt::format("Scene '{}' couldn't be loaded because it is not registered", name));
        return;
    }
    state_->pendingScene_ = std::string(name);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        log_.Error(fmt::format("Scene '{}' couldn't be loaded because it is not registered", name));
        op->done_ = true;
        return op;
    }
    op->scene_ = std::string(name);
    op->framesLeft_ = state_->asyncFrames_;
    state_->asyncLoads_.push_back(op);
    return op;
}

void Engine::State::ApplySceneLoad() {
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
    for (auto& s : subsystems_)
        s->SceneUnloading(name);
    UnloadAll(false);
    activeScene_ = name;
    for (auto& s : subsystems_)
        s->SceneBuilding();
    BeginBuild();
    scenes_.at(name)(engine);
    EndBuild();
    // Still the end of the frame: what the new scene's Awakes destroyed (duplicate singletons)
    // goes before its first frame and before the subsystems look at it.
    FlushDestroys();
    for (auto& s : subsystems_)
        s->SceneLoaded();
}

void Engine::StartIn(std::string_view name) {
    LoadScene(name);
    state_->ApplySceneLoad();
}

void Engine::RestartApplication(std::string_view firstScene) {
    State& s = *state_;
    s.UnloadAll(true);
    s.prototypes_.clear();
    s.prototypeHolder_.reset();
    s.scheduler_.StopAll();
    s.invokes_.clear();
    s.destroyQueue_.clear();
    s.delayedDestroys_.clear();
    s.pendingStart_.clear();
    s.asyncLoads_.clear();
    s.pendingScene_.clear();
    s.activeScene_.clear();
    ResetAllStatics();
    time_.Reset();
    // Waits that the first scene's Awakes start count from the new start, not the old run's.
    s.scheduler_.SetClock(time_.frameCount_, time_.time_, time_.unscaledTime_);
    random_.Reset();
    for (auto& subsystem : s.subsystems_)
        subsystem->Restart();
    // The save is kept: read it back as a new process would.
    if (const std::string path = prefs_.Path(); !path.empty()) {
        prefs_.Close();
        prefs_.Open(path);
    }
    StartIn(firstScene);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] the frame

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
    State& s = *state_;
    const auto& subsystems = s.subsystems_;

    // 1. input
    for (auto& subsystem : subsystems)
        subsystem->BeginFrame();

    const float real = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0.0f;
    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = real;
    time_.unscaledTime_ += real;
    clock_.Tick(real);  // a fixed clock keeps pace with the frames
    time_.deltaTime_ = std::min(real, time_.maximumDeltaTime_) * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    s.scheduler_.SetClock(time_.frameCount_, time_.time_, time_.unscaledTime_);

    // 1b. callbacks queued off the main thread, in this frame's time
    for (auto& subsystem : subsystems)
        subsystem->DeliverCallbacks();

    // 2. fixed steps
    time_.fixedAccumulator_ += time_.deltaTime_;
    while (time_.fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime_) {
        time_.fixedAccumulator_ -= time_.fixedDeltaTime_;
        time_.fixedTime_ += time_.fixedDeltaTime_;
        time_.inFixedStep_ = true;
        s.FlushStarts();
        for (auto& subsystem : subsystems)
            subsystem->FixedStep();
        s.RunList(s.fixed_, [](Component& c) { c.FixedUpdate(); });
        time_.inFixedStep_ = false;
    }

    // 3. Update
    s.FlushStarts();
    s.RunList(s.update_, [](Component& c) { c.Update(); });

    // 4. sequences and delayed calls
    s.scheduler_.ResumeDue();
    s.RunInvokes();
    for (auto& d : s.delayedDestroys_) {
        if (Object* target = d.target.get(); target && d.due <= time_.time_) {
            s.QueueDestroy(*target);
            d.target.reset();
        }
    }
    std::erase_if(s.delayedDestroys_,
                  [](const State::DelayedDestroy& d) { return !d.target.get(); });
    for (auto& subsystem : subsystems)
        subsystem->AfterUpdate();

    // 5. LateUpdate
    s.RunList(s.late_, [](Component& c) { c.LateUpdate(); });

    // 6. drawing
    for (auto& subsystem : subsystems)
        subsystem->BeginDraw();
    s.RunList(s.gui_, [](Component& c) { c.OnGUI(); });
    for (auto& subsystem : subsystems)
        subsystem->EndDraw();

    // 7. end of frame
    s.FlushDestroys();
    for (auto& subsystem : subsystems)
        subsystem->EndFrame();
    s.ApplySceneLoad();
    s.CompactObjects();
}

}  // namespace engine
