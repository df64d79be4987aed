// What a ray or line cast hit. Handles, so that a hit kept for later reads as absent once its
// object is destroyed.
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace physics {

class Collider;
class Rigidbody;

struct RaycastHit {
    engine::Handle<Collider> collider;
    engine::Handle<engine::GameObject> gameObject;
    engine::Handle<Rigidbody> rigidbody;  // the body that moves the collider, if any
    engine::Vec3 point;
    engine::Vec3 normal;  // of the surface hit, unit
    float distance = 0;   // from the ray's origin to `point`
};

}  // namespace physics
