// Lifts its object out of its parent (keeping where it is in the world), keeps it across scene
// loads, and removes it once the player it belongs with is gone.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace extras {

class Unparent final : public engine::Component {
public:
    engine::Handle<engine::GameObject> player;  // the object tagged "Player" when unset

    void Start() override;
    void Update() override;
};

}  // namespace extras
