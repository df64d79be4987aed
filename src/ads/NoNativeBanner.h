// Marks a screen that has no place for the native-style banner: as the screen opens, a banner
// still showing from an earlier screen (the loading screen's, say) is taken down. It acts
// when its object wakes, before any start step of the screen, so a screen that shows the
// banner itself from its start (the first-run bar of the main menu) still does.
#pragma once

#include "engine/Component.h"

namespace ads {

class NoNativeBanner final : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace ads
