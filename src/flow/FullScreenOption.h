// F5 switches between full screen at the display's resolution and a 1280 x 720 window, for
// devices with a keyboard.
#pragma once

#include "engine/Component.h"

namespace flow {

class FullScreenOption final : public engine::Component {
protected:
    void Update() override;
};

}  // namespace flow
