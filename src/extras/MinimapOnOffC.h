// The key "m" shows and hides the minimap camera.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace extras {

class MinimapOnOffC final : public engine::Component {
public:
    engine::Handle<engine::GameObject> minimapCam;

    void Update() override;
};

}  // namespace extras
