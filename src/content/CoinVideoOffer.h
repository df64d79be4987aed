// The customisation scene's watch-a-video-for-100-coins offer until the coin shop's own
// controller takes it over: the button marks the offer pending on this object and asks the ad
// layer for a rewarded video; a completed video pays the 100 coins once (ads::ScreenRewards).
#pragma once

#include "engine/Component.h"

namespace content {

class CoinVideoOffer final : public engine::Component {
public:
    bool coin100 = false;

    void videocoin100();
};

}  // namespace content
