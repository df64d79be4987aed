#include "CameraClearance.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "physics/CharacterController.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"

namespace kit {

float CameraClearance::ClearShare(const engine::Engine& engine, engine::Vec3 from,
                                  engine::Vec3 place, const engine::Transform& subject) const {
    const auto* world = engine.TryGet<physics::PhysicsWorld>();
    const engine::Vec3 way = place - from;
    const float length = way.Length();
    if (!world || length <= 0)
        return 1;
    const engine::Ray ray{from, way / length};
    for (const physics::RaycastHit& hit :
         world->RaycastAll(ray, length + margin, physics::QueryTriggers::Ignore)) {
        // Only what stands still is a wall: a ball rolling by or another horse passing does not
        // jerk the view in.
        if (hit.rigidbody || dynamic_cast<const physics::CharacterController*>(hit.collider.get()))
            continue;
        const engine::GameObject* object = hit.gameObject.get();
        if (object && object->transform().IsChildOf(subject))
            continue;
        return std::min(1.0f, std::max(nearest, hit.distance - margin) / length);
    }
    return 1;
}

engine::Vec3 CameraClearance::Clear(const engine::Engine& engine, engine::Vec3 from,
                                    engine::Vec3 place, const engine::Transform& subject) const {
    return from + (place - from) * ClearShare(engine, from, place, subject);
}

}  // namespace kit
