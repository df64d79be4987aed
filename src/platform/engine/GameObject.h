// A game object: name, tag, active flag, a transform in the hierarchy and its components.
// Objects are made and owned by the Engine; refer to them across frames with Handle<>.
#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Handle.h"
#include "Transform.h"

namespace engine {

class Component;
class Engine;
struct Template;

class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    // A change is counted by the engine, so that indexes by tag (the physics world's) know to
    // look again.
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Active with every ancestor active (and not being destroyed).
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return destroying_; }

    // Adds a component; once the object is active it gets Awake and OnEnable at once, unless
    // a scene or template is being built (then they come when the build ends).
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        return AddComponentWith<T>([](T&) {}, std::forward<Args>(args)...);
    }
    // The same, with its settings given by `configure` before its Awake and OnEnable run, in a
    // build or not:  go.AddComponentWith<AudioSource>([&](AudioSource& s) { s.SetClip(c); });
    // `args` go to its constructor; `configure` sees it on this object already.
    template <typename T, typename Configure, typename... Args>
    requires std::invocable<Configure&, T&> T& AddComponentWith(Configure&& configure,
                                                                Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Adopt(std::move(owned));
        configure(ref);
        BeginLifecycle(ref);
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        return out;
    }
    // Searches this object, then its children depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(includeInactive, out);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject().GetComponent<T>())
                return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every component of this object that answers `message`. Inactive objects receive
    // nothing. With `requireReceiver`, no answer at all is logged as an error.
    void SendMessage(std::string_view message, const std::any& arg = {},
                     bool requireReceiver = true);
    // The same for this object and every active descendant.
    void BroadcastMessage(std::string_view message, const std::any& arg = {},
                          bool requireReceiver = true);

    bool survivesSceneLoad() const { return survivesSceneLoad_; }
    // The template this object was copied from, if any.
    const std::shared_ptr<const Template>& origin() const { return origin_; }

private:
    friend class Engine;
    friend class Transform;

    void Adopt(std::unique_ptr<Component> component);
    void BeginLifecycle(Component& component);
    void OnHierarchyChanged();
    bool Deliver(std::string_view message, const std::any& arg);
    template <typename T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren<T>(includeInactive, out);
        }
    }

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool destroyQueued_ = false;  // a destroy waits for the end of the frame
    bool survivesSceneLoad_ = false;
    bool isPrototype_ = false;  // template prototypes never activate
    bool switching_ = false;    // its components are getting OnEnable / OnDisable for a switch
    bool wantedActive_ = true;  // the last SetActive asked for while switching
    std::size_t index_ = 0;     // position in the engine's object list
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Template> origin_;
};

}  // namespace engine
