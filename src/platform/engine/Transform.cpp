#include "Transform.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine.h"
#include "GameObject.h"
#include "ObjectPath.h"

namespace engine {

void Transform::Moved() {
    ++changes_;
    for (Transform* child : children_)
        child->Moved();
}

void Transform::SetLocalPosition(Vec3 p) {
    if (p == localPosition_)
        return;
    localPosition_ = p;
    Moved();
}

void Transform::SetLocalRotation(Quat q) {
    q = q.Normalized();
    if (q == localRotation_)
        return;
    localRotation_ = q;
    Moved();
}

void Transform::SetLocalScale(Vec3 s) {
    if (s == localScale_)
        return;
    localScale_ = s;
    Moved();
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat world) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

Vec3 Transform::lossyScale() const {
    if (!parent_)
        return localScale_;
    // How far each of the object's own axes stretches in the world, measured along that axis
    // as it points now: under a stretched parent a turned child's stretch lands on whichever
    // of its axes lies along the parent's stretched one. Skew, if any, is what gets lost.
    const Quat r = rotation();
    const auto along = [&](Vec3 axis) { return Dot(TransformVector(axis), r * axis); };
    return {along(Vec3::Right()), along(Vec3::Up()), along(Vec3::Forward())};
}

// Both walk up the parents once, applying each level's scale, rotation and offset exactly, so
// points under a stretched parent and a turned child land where the parent's stretch puts them.
Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 inParent = localPosition_ + localRotation_ * Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec3 v = localRotation_.Inverse() * (inParent - localPosition_);
    // A zero scale flattens an axis; its points all map to 0 on it.
    auto safeDiv = [](float a, float d) { return std::fabs(d) > 1e-9f ? a / d : 0.0f; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vec3 Transform::TransformVector(Vec3 local) const {
    const Vec3 inParent = localRotation_ * Scale(localScale_, local);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

void Transform::Translate(Vec3 delta, bool selfSpace) {
    SetPosition(position() + (selfSpace ? rotation() * delta : delta));
}

void Transform::Rotate(Vec3 eulerDeg, bool selfSpace) {
    const Quat r = Quat::Euler(eulerDeg);
    if (selfSpace) {
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
    const Vec3 dir = worldTarget - position();
    if (dir.SqrLength() < 1e-12f)
        return;
    SetRotation(Quat::LookRotation(dir, up));
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other)
            return true;
    }
    return false;
}

void Transform::Detach() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Moved();
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return true;
    if (parent && parent->IsChildOf(*this))
        return false;
    // The hierarchy of an object being torn down is fixed: its parts are freed together.
    if (owner_.destroyed() || (parent && parent->gameObject().destroyed())) {
        owner_.engine().log().Error(fmt::format(
            "Cannot set the parent of the GameObject '{}' while it or its new parent is being "
            "destroyed",
            owner_.name()));
        return false;
    }
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    Detach();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    Moved();  // even when the pose stays: what moves this object from now on may differ
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    owner_.OnHierarchyChanged();
    return true;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

Transform* Transform::Find(std::string_view path) const {
    // Empty names name nothing, as in every path (ObjectPath.h); a path here starts below us.
    if (path.starts_with('/') || !IsWellFormedPath(path))
        return nullptr;
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_) {
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        }
        if (!next)
            return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

}  // namespace engine
