// Keeps a panel hidden for as long as it runs: when first activated and again every frame.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace career {

class joghar final : public engine::Component {
public:
    engine::Handle<engine::GameObject> myPanel;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace career
