// The second video-ad network: the listener of its initialisation, load and show events, and
// the one place where a completed rewarded video of this network pays the screens that asked
// for it (ScreenRewards). It sits on the ad layer's long-lived object, initialises the network
// when it starts and keeps both placements loaded; the ad layer shows its rewarded video when
// its own rewarded ad has nothing ready (never an interstitial video in place of a missing
// interstitial: an ad the player did not ask for).
//
// While one of its videos plays the game's time is held; when the show ends, however it ends,
// the time scale goes back to what it was before the show (a paused screen stays paused).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "sdk/VideoAds.h"

namespace ads {

class VideoAdNetworkManager final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<VideoAdNetworkManager>> instance;
    static constexpr const char* kInterstitialPlacement = "video";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    std::string _androidGameId = "5123450";
    std::string _iOSGameId = "5123451";
    std::string _gameId;
    bool _testMode = true;

    void InitializeAds();
    void LoadInerstitialAd();
    void LoadRewardedAd();
    // What the one who asked for a show hears of its end.
    struct ShowEnds {
        std::function<void()> watched;  // played to its end, after the screens were paid
        std::function<void()> ended;    // over, however it ended (failed to show included)
    };
    // Shows the placement if the network has it ready and shows nothing else; false (and
    // nothing shown) otherwise.
    bool ShowIfReady(const std::string& placement, ShowEnds ends = {});
    // One of this network's videos is on screen.
    bool showing() const;

    // The network's listener events.
    void OnInitializationComplete();
    void OnInitializationFailed(sdk::VideoInitError error, const std::string& message);
    void OnAdLoaded(const std::string& placement);
    void OnFailedToLoad(const std::string& placement, sdk::VideoLoadError error,
                        const std::string& message);
    void OnShowFailure(const std::string& placement, sdk::VideoShowError error,
                       const std::string& message);
    void OnShowStart(const std::string& placement);
    void OnShowClick(const std::string& placement);
    void OnShowComplete(const std::string& placement, sdk::VideoShowCompletion state);

protected:
    void Awake() override;
    void Start() override;

private:
    sdk::VideoAds* Network() const;
    sdk::VideoLoadListener LoadListener();
    void Load(const std::string& placement);
    // Puts back the time scale of before the show.
    void RestoreTime();
    // Tells the one who asked for the show that it is over.
    void End(bool watched);

    std::optional<float> timeScaleBeforeShow_;
    std::string playing_;  // the placement whose show holds the time
    ShowEnds ends_;        // of the show asked for last
};

}  // namespace ads
