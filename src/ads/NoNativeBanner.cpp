#include "NoNativeBanner.h"

#include "MediationManager.h"

namespace ads {

void NoNativeBanner::Awake() {
    MediationManager* ads = MediationManager::Instance->get();
    // Only one on screen is hidden: every hide costs a new banner load.
    if (ads && ads->nativeBannerView && ads->nativeBannerView->visible())
        ads->HideNAtiveBannerAd();
}

}  // namespace ads
