// Shows only the animals of the region the player is in. It rides on an object that travels
// between the regions; entering a region's trigger zone (by the zone's name) shows that
// region's group and hides the others. The two jungle zones each show their own group and
// leave the other jungle group as it was.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace combat {

class AreaSpawner final : public engine::Component, public physics::TriggerReceiver {
public:
    engine::Handle<engine::GameObject> farmAnimals;
    engine::Handle<engine::GameObject> jungleAnimals;
    engine::Handle<engine::GameObject> jungle2Animals;
    engine::Handle<engine::GameObject> hillAnimals;
    engine::Handle<engine::GameObject> waterAnimals;

    void OnTriggerEnter(physics::Collider& other) override;

protected:
    void Awake() override;
};

}  // namespace combat
