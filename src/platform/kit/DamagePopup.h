// The number that floats up from a character that was hit or healed. Hits and heals make a copy
// of a popup template at the character and set `damage`; the popup rises for `duration`
// seconds, drawn as a label at its screen point through the current camera, then removes itself.
#pragma once

#include <string>

#include "engine/Component.h"

namespace kit {

class DamagePopup final : public engine::Component {
public:
    std::string damage;      // the text it shows
    float duration = 1;      // seconds before it goes
    float riseSpeed = 0.6f;  // world units per second, straight up
    int fontSize = 24;

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace kit
