// Position, rotation and scale of a game object, and its place in the hierarchy.
// World values are computed through the parents on demand; only local values are stored.
// Every write that may move the world pose bumps a change count on the transform and on all
// below it, so that a system keeping copies of world poses (physics) can tell in O(1) which
// ones are stale instead of recomputing and comparing every pose.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 localEulerAngles() const { return localRotation_.ToEuler(); }
    void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().ToEuler(); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
    void SetPositionAndRotation(Vec3 p, Quat q) {
        SetPosition(p);
        SetRotation(q);
    }
    // The world scale along the object's own axes; exact unless a stretched parent and a
    // turned child make a skew, which a scale cannot hold.
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    // Moves by `delta`, in the object's own axes when `selfSpace`, else in world axes.
    void Translate(Vec3 delta, bool selfSpace = true);
    // Rotates by Euler degrees about the object's own axes when `selfSpace`, else world axes.
    void Rotate(Vec3 eulerDeg, bool selfSpace = true);
    void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());

    // Points go through every level's scale, rotation and position; vectors through scale and
    // rotation only; directions through rotation only (their length stays).
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformVector(Vec3 local) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return rotation().Inverse() * world; }

    // Grows whenever the world pose may have changed: a write to this transform's position,
    // rotation or scale, or to an ancestor's, or a new parent. Writing the same value again
    // leaves it alone. Only equality of two readings means anything.
    std::uint64_t changeCount() const { return changes_; }

    Transform* parent() const { return parent_; }
    // Re-parents; keeps the world pose when `worldPositionStays`. nullptr makes a root.
    // Refuses (and returns false) to make an object its own ancestor, and to move an object
    // that is being destroyed or to put one under it (that is logged).
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    // Direct child by name, or a path of names below this one ("Panel/Play": the child
    // Play of the child Panel). An empty name anywhere ("", "A/", "A//B") finds nothing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

private:
    friend class Engine;
    void Detach();
    // This transform and everything below it moved.
    void Moved();

    GameObject& owner_;
    std::uint64_t changes_ = 0;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
