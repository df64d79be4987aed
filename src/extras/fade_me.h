// Fades an image out, a fixed step of alpha every frame (not per second). Left running, the
// alpha goes on below 0 and the image simply stays invisible.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Image.h"

namespace extras {

class fade_me final : public engine::Component {
public:
    static constexpr float kStep = 0.0005f;

    engine::Handle<ui::Image> fadar;

    void Update() override;
};

}  // namespace extras
