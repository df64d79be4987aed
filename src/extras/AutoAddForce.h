// One push when it starts: `direction`, in the object's own axes, times `force`, given to its
// target body (its own rigid body when unset).
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "physics/Rigidbody.h"

namespace extras {

class AutoAddForce final : public engine::Component {
public:
    float force = 3500;
    engine::Handle<physics::Rigidbody> target;
    engine::Vec3 direction{0, 0, -1};

    void Start() override;
};

}  // namespace extras
