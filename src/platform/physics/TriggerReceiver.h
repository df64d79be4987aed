// What a behaviour inherits, besides engine::Component, to hear of the trigger contacts of its
// object: the physics step calls OnTriggerEnter when a contact starts and OnTriggerExit when it
// ends (see TriggerTracker). The engine knows nothing of these calls; physics finds the
// receivers among the components of the objects concerned.
//
//     class FoodSpot final : public engine::Component, public physics::TriggerReceiver {
//         void OnTriggerEnter(physics::Collider& other) override;
//     };
#pragma once

namespace physics {

class Collider;

class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace physics
