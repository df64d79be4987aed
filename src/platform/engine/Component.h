// Base of every behaviour. The engine calls, in this order over an object's life:
//   Awake       the first time its object is active in the hierarchy (singletons register here)
//   OnEnable    on every activation (object active in hierarchy and component enabled)
//   Start       once, before its first FixedUpdate or Update
//   FixedUpdate on each fixed step; Update every frame; LateUpdate after the routines
//   (trigger contacts come from physics: see physics::TriggerReceiver)
//   OnGUI       on each drawing pass
//   OnDisable   on every deactivation;  OnDestroy  when destroyed (if it was awake)
// Every Awake of one activation comes before any Start. A per-frame call runs at most once per
// behaviour per pass, even when it is switched off and on again during the pass. Once its
// destroy begins nothing switches it on again: OnDisable then OnDestroy are its last calls.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "GameObject.h"
#include "Routine.h"

namespace engine {

class Engine;
class Log;
class PrefStore;
class Random;
class Time;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    Engine& engine() const { return owner_->engine(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

    // Life cycle. The default Update, LateUpdate, FixedUpdate and OnGUI take the component off
    // their per-frame list after the first call, so only behaviours that use them cost a call.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { SkipPass(kUpdatePass); }
    virtual void LateUpdate() { SkipPass(kLatePass); }
    virtual void FixedUpdate() { SkipPass(kFixedPass); }
    virtual void OnGUI() { SkipPass(kGUIPass); }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Timed sequences owned by this component.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    std::size_t RunningCoroutines() const { return routines_.size(); }

    // Named operations, reachable by delayed calls and by messages. A behaviour declares the
    // names it answers, usually in its constructor.
    void Answer(std::string name, std::function<void(const std::any&)> handler);
    void Answer(std::string name, std::function<void()> handler);
    bool Answers(std::string_view name) const;
    // Calls the named operation; false when this component does not answer it.
    bool Call(std::string_view name, const std::any& arg = {});

    // Calls the named operation after `delay` seconds of scaled time (and then every `repeat`
    // seconds when it is above 0). Dies with this component.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeat);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Shortcuts to the engine services.
    Time& time() const;
    Log& log() const;
    PrefStore& prefs() const;
    Random& random() const;

protected:
    // Only the engine makes components part of an object.
    friend class Engine;
    friend class GameObject;
    friend class Scheduler;

private:
    // The per-frame passes, each with its own call list in the engine.
    enum FramePass : unsigned char { kUpdatePass, kLatePass, kFixedPass, kGUIPass, kPassCount };
    struct PassEntry {
        int index = -1;         // position in the pass's list, or -1
        std::uint32_t ran = 0;  // the last pass that called it (passes count from 1)
    };

    void SkipPass(FramePass pass) { skip_ |= 1u << pass; }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool on_ = false;  // OnEnable was called without a matching OnDisable
    bool started_ = false;
    bool pendingStart_ = false;
    bool destroyQueued_ = false;
    bool destroying_ = false;  // its last calls have begun: nothing switches it on again
    unsigned skip_ = 0;        // bit (1 << pass): its default does nothing, the pass drops it
    PassEntry passes_[kPassCount];
    std::vector<RoutineId> routines_;
    std::vector<std::pair<std::string, std::function<void(const std::any&)>>> answers_;
};

}  // namespace engine
