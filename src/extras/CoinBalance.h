// Shows the saved coin balance ("TotalScore") in a Text every frame, so a change shows at once.
// The customisation scene's own screen behaviour takes this over when the coin shop comes.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Text.h"

namespace extras {

class CoinBalance final : public engine::Component {
public:
    engine::Handle<ui::Text> score;

protected:
    void Update() override;
};

}  // namespace extras
