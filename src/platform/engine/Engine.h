// The engine: owns the objects of the running application, their life cycle, the frame loop,
// time, timed sequences, delayed calls, scenes and the services (log, random, clock, store).
// This is its public face, what behaviours, scene builders and front ends use. What only the
// engine's own parts and the subsystems call is in EngineInternal.h.
//
// [SECTION] objects and look-ups
// [SECTION] templates
// [SECTION] scenes
// [SECTION] the frame
// [SECTION] subsystems and services
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Clock.h"
#include "Component.h"
#include "GameObject.h"
#include "Log.h"
#include "PrefStore.h"
#include "Random.h"
#include "Routine.h"
#include "Scene.h"
#include "Template.h"
#include "Time.h"

namespace engine {

class EngineInternals;
class Subsystem;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // [SECTION] objects and look-ups ---------------------------------------------------------

    // A new active object, a root unless a parent is given.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Destroys at the end of this frame, or after `delay` scaled seconds.
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    void DontDestroyOnLoad(GameObject& object);

    // Active objects only, in creation order.
    // Find takes a name or a path, read by the rule of ObjectPath.h.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType() const {
        for (GameObject* o : objects_) {
            if (!o || !o->activeInHierarchy())
                continue;
            if (T* t = o->GetComponent<T>())
                return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (GameObject* o : objects_) {
            if (!o || !o->activeInHierarchy())
                continue;
            for (T* t : o->GetComponents<T>())
                out.push_back(t);
        }
        return out;
    }
    // Every live object, active or not (front ends draw from this).
    template <typename F>
    void ForEachObject(F&& f) const {
        for (GameObject* o : objects_) {
            if (o && !o->isPrototype_)
                f(*o);
        }
    }
    std::size_t ObjectCount() const;

    // [SECTION] templates ----------------------------------------------------------------------

    // Builds a fresh copy of the template at a world position and rotation.
    GameObject& Instantiate(const TemplateRef& tmpl, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);
    GameObject& Instantiate(const TemplateRef& tmpl) {
        return Instantiate(tmpl, Vec3{}, Quat{}, nullptr);
    }
    // A copy of an object made from a template; nullptr (and a log line) for other objects.
    GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation);
    // The template's settings, readable without making a copy: an inactive object built once.
    GameObject& Prototype(const TemplateRef& tmpl);

    // [SECTION] scenes -------------------------------------------------------------------------

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Replaces the current scene at the end of this frame. Unknown names log an error.
    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    const std::string& activeScene() const { return activeScene_; }
    // Frames an asynchronous load takes to reach 0.9.
    void SetAsyncLoadFrames(int frames) { asyncFrames_ = frames < 1 ? 1 : frames; }
    // Loads the scene now (between frames): the application's first scene.
    void StartIn(std::string_view name);
    // Quits and starts the application again in `firstScene`: every object goes, statics and
    // time reset, random numbers start again from their seed, the store is read back from its
    // file.
    void RestartApplication(std::string_view firstScene);

    // [SECTION] the frame ----------------------------------------------------------------------

    // Runs one frame that took `realSeconds` of real time.
    void Frame(float realSeconds);

    // [SECTION] subsystems and services --------------------------------------------------------

    // Plugs a subsystem (see Subsystem.h) into the frame; the application's set-up does this.
    template <typename T, typename... Args>
    T& AddSubsystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        subsystemIndex_[std::type_index(typeid(T))] = owned.get();
        subsystems_.push_back(std::move(owned));
        return ref;
    }
    template <typename T>
    T* TryGet() const {
        auto it = subsystemIndex_.find(std::type_index(typeid(T)));
        return it == subsystemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <typename T>
    T& Get() const {
        T* t = TryGet<T>();
        if (!t)
            FatalMissing(typeid(T).name());
        return *t;
    }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }
    const Log& log() const { return log_; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    PrefStore& prefs() { return prefs_; }

private:
    // The internal face (EngineInternal.h) reaches the members below.
    friend class EngineInternals;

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

    [[noreturn]] static void FatalMissing(const char* type);
    void Track(GameObject& object);
    void DestroyAfter(Object* target, float delay);
    void QueueDestroy(Object& target);
    // Queued for the end-of-frame destroy, itself or through its object or an ancestor.
    static bool DestroyQueued(const Component& c);
    void Collect(GameObject& root, std::vector<GameObject*>& out) const;
    void RefreshLifecycle(GameObject& root);
    void RefreshComponent(Component& component);
    void SetActive(GameObject& object, bool active);
    void Reconcile(const std::vector<GameObject*>& objects, GameObject* switching = nullptr);
    void Wake(Component& c);
    void SyncEnabled(Component& c);
    void TurnOn(Component& c);
    void TurnOff(Component& c);
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    static void AddTo(List& list, Component& c);
    static void RemoveFrom(List& list, Component& c);
    static void Compact(List& list);
    void FlushStarts();
    template <typename Call>
    void RunList(List& list, Call call);
    void ScheduleInvoke(Component& owner, std::string_view method, float delay, float repeat);
    void CancelInvokes(const Component& owner, std::string_view method);
    bool IsInvoking(const Component& owner, std::string_view method) const;
    void RunInvokes();
    void SetApplicationPaused(bool paused);
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void EndComponent(Component& component);
    void FlushDestroys();
    void ApplySceneLoad();
    void UnloadAll(bool includeSurvivors);
    void CompactObjects();

    Time time_;
    Log log_;
    Random random_;
    Clock clock_;
    PrefStore prefs_{log_};
    Scheduler scheduler_;

    std::vector<GameObject*> objects_;  // owned; nullptr where one was destroyed
    std::size_t liveObjects_ = 0;
    int buildDepth_ = 0;
    std::vector<Handle<GameObject>> builtObjects_;  // touched while building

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

}  // namespace engine
