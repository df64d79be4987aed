// The one object through which every screen reaches advertising. It lives for the whole run:
// the first instance marks itself to survive scene loads and keeps serving with what it has
// loaded; a duplicate from a later visit to its scene destroys itself.
//
// Every entry point returns at once, has no result and reports no error to its caller: the
// caller's flow (a popup, the next scene) never waits for an ad. Until the formats are
// loaded (their own work), a show entry point shows nothing and says so in the log.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"

namespace ads {

class MediationManager final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<MediationManager>> Instance;

    void ShowBannerAd();
    void HideBannerAd();
    void ShowNAtiveBannerAd();
    void HideNAtiveBannerAd();
    void ShowInterstitialAd();
    // `callback`, if given, runs once when the user earns the reward of a shown ad.
    void ShowRewardedAd(std::function<void()> callback = {});
    void AdsInitilize();

protected:
    void Awake() override;

private:
    // Nothing is loaded yet: the log line a show request leaves.
    void NothingToShow(const char* entryPoint);
};

}  // namespace ads
