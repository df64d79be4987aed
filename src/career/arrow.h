// A pointer towards the level's goal: it turns to face `destination` every frame.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace career {

class arrow final : public engine::Component {
public:
    engine::Handle<engine::GameObject> destination;  // required

protected:
    void Update() override;
};

}  // namespace career
