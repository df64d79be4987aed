// A picture in the bottom-right corner that the "h" key shows and hides.
#pragma once

#include <string>

#include "engine/Component.h"

namespace tutorial {

class ShowTip final : public engine::Component {
public:
    std::string tip = "tip";  // the texture's name
    bool show = true;

protected:
    void Update() override;
    void OnGUI() override;
};

}  // namespace tutorial
