/*
 * Marks the coin offer pending, hands it to ScreenRewards, then shows a rewarded ad if a manager
 * exists.
 */
#include "CoinVideoOffer.h"

#include "ads/MediationManager.h"
#include "ads/ScreenRewards.h"

namespace content {

void CoinVideoOffer::videocoin100() {
    coin100 = true;
    ads::ScreenRewards::AskCoin100(*this, coin100);
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowRewardedAd();
}

}  // namespace content
