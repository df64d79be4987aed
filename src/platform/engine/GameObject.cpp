#include "GameObject.h"

#include <fmt/format.h>

#include "Component.h"
#include "EngineInternal.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)) {}

// Defaulted here because destroying the owned components needs the full Component type, which the
// header only forward-declares.
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (!o.activeSelf_ || o.destroying_)
            return false;
    }
    return true;
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_)
        return;
    tag_ = std::move(tag);
    Internals(engine_).CountTagChange();
}

void GameObject::SetActive(bool active) {
    Internals(engine_).SetActive(*this, active);
}

void GameObject::OnHierarchyChanged() {
    Internals(engine_).RefreshLifecycle(*this);
}

// Sets the owner before AddComponentWith runs `configure`, so the settings code already sees the
// component on its object.
void GameObject::Adopt(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
}

void GameObject::BeginLifecycle(Component& component) {
    Internals(engine_).RefreshComponent(component);
}

bool GameObject::Deliver(std::string_view message, const std::any& arg) {
    bool delivered = false;
    // By index: a receiver may add components while it runs.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->Call(message, arg))
            delivered = true;
    }
    return delivered;
}

void GameObject::SendMessage(std::string_view message, const std::any& arg, bool requireReceiver) {
    const bool delivered = activeInHierarchy() && Deliver(message, arg);
    if (!delivered && requireReceiver) {
        engine_.log().Error(fmt::format("SendMessage {} has no receiver!", message));
    }
}

void GameObject::BroadcastMessage(std::string_view message, const std::any& arg,
                                  bool requireReceiver) {
    if (!activeInHierarchy()) {
        if (requireReceiver) {
            engine_.log().Error(fmt::format("BroadcastMessage {} has no receiver!", message));
        }
        return;
    }
    // Targets are gathered before any receiver runs, so receivers can change the hierarchy without
    // upsetting the walk; a handle whose object has gone is skipped.
    std::vector<Handle<GameObject>> targets;
    std::vector<Transform*> stack{&transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (!t->gameObject().activeInHierarchy())
            continue;
        targets.emplace_back(t->gameObject());
        // Pushed in reverse so the first child is popped first: children A (with child C) and B
        // are visited A, C, B.
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) {
            stack.push_back(*it);
        }
    }
    bool delivered = false;
    for (const auto& h : targets) {
        if (GameObject* o = h.get(); o && o->Deliver(message, arg))
            delivered = true;
    }
    if (!delivered && requireReceiver) {
        engine_.log().Error(fmt::format("BroadcastMessage {} has no receiver!", message));
    }
}

}  // namespace engine
