// Turns its object to face the player every frame, while the player is set.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace career {

class Target final : public engine::Component {
public:
    engine::Handle<engine::GameObject> player;  // optional

protected:
    void Update() override;
};

}  // namespace career
