// Free mode's HUD line of how far the horse has walked: "Walked 12 m", in whole metres.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "kit/Walker.h"
#include "ui/Text.h"

namespace freemode {

class WalkedDistance final : public engine::Component {
public:
    engine::Handle<kit::Walker> horse;  // the horse's controller, of either kind
    engine::Handle<ui::Text> text;

    // What the HUD shows for `metres`: "Walked 12 m".
    static std::string DistanceLine(float metres);

    void Update() override;

private:
    long shownMetres_ = -1;
};

}  // namespace freemode
