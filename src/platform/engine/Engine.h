// The engine: owns the objects of the running application, their life cycle, the frame loop,
// time, timed sequences, delayed calls, scenes and the services (log, random, clock, store).
// This is its public face, what behaviours, scene builders and front ends use. What only the
// engine's own parts and the subsystems call is in EngineInternal.h; the machinery behind both
// is in EngineState.h.
//
// [SECTION] objects and look-ups
// [SECTION] templates
// [SECTION] scenes
// [SECTION] the frame
// [SECTION] subsystems and services
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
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
    // Undoes DontDestroyOnLoad: the object's root goes with the next scene load again.
    void MoveToActiveScene(GameObject& object);

    // Active objects only, in creation order.
    // Find takes a name or a path, read by the rule of ObjectPath.h.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType() const {
        for (GameObject* o : objects()) {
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
        for (GameObject* o : objects()) {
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
        for (GameObject* o : objects()) {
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
    const std::string& activeScene() const;
    // Frames an asynchronous load takes to reach 0.9.
    void SetAsyncLoadFrames(int frames);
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
        PlugSubsystem(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <typename T>
    T* TryGet() const {
        return static_cast<T*>(FindSubsystem(std::type_index(typeid(T))));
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
    // The internal face (EngineInternal.h) reaches the machinery.
    friend class EngineInternals;
    // The machinery: the object list, the life cycle's call lists, the queues of delayed calls
    // and destroys, scenes, templates and subsystems (EngineState.h, the engine's own sources).
    struct State;

    // What the templates above read of the machinery.
    const std::vector<GameObject*>& objects() const;
    Subsystem* FindSubsystem(std::type_index type) const;
    void PlugSubsystem(std::type_index type, std::unique_ptr<Subsystem> subsystem);
    [[noreturn]] static void FatalMissing(const char* type);

    Time time_;
    Log log_;
    Random random_;
    Clock clock_;
    PrefStore prefs_{log_};
    std::unique_ptr<State> state_;
};

}  // namespace engine
