// The phone's back key on a screen whose own behaviours do not answer it: runs the screen's
// `action` in the frame the key goes down.
#pragma once

#include <functional>

#include "engine/Component.h"

namespace extras {

class BackKey final : public engine::Component {
public:
    std::function<void()> action;

protected:
    void Update() override;
};

}  // namespace extras
