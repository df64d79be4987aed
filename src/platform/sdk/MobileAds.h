// The mobile ads SDK stand-in, a subsystem of the engine: initialisation with a completion
// callback, an action run on the main loop at the next frame, banner views and the loads of
// the full-screen formats. Loads answer after a short delay on the SDK's thread, or fail, or
// never answer, as the fill settings say; every answer and event reaches the game on the main
// loop (see Dispatcher.h). Front ends and scripts read what is on screen and act as the player
// on a full-screen ad (watch it to its end, or close it).
//
// [SECTION] initialisation and the main loop
// [SECTION] banners
// [SECTION] full-screen formats
// [SECTION] settings
// [SECTION] on screen and the player
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdFill.h"
#include "AdTypes.h"
#include "BannerView.h"
#include "Dispatcher.h"
#include "FullScreenAd.h"
#include "engine/Engine.h"
#include "engine/Subsystem.h"

namespace sdk {

class MobileAds final : public engine::Subsystem {
public:
    // How long the answers take, in real seconds.
    static constexpr double kInitialiseSeconds = 0.2;
    static constexpr double kFillSeconds = 0.5;
    static constexpr double kFailSeconds = 0.3;
    // How long each full-screen format plays before it can be counted as watched.
    static constexpr float kInterstitialSeconds = 5;
    static constexpr float kRewardedSeconds = 15;
    static constexpr float kAppOpenSeconds = 5;
    // The paid event of every impression.
    static constexpr const char* kCurrency = "USD";
    static constexpr std::int64_t kImpressionMicros = 1250;

    explicit MobileAds(engine::Engine& engine);

    // [SECTION] initialisation and the main loop -------------------------------------------

    // Every call completes, each with its own call of `onComplete`.
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    bool initialized() const { return initialized_; }
    // Runs `action` on the main loop at the next frame.
    void RunOnMainThread(std::function<void()> action);

    // [SECTION] banners ------------------------------------------------------------------------

    std::shared_ptr<BannerView> CreateBanner(std::string unitId, AdSize size, AdPosition position,
                                             int x = 0, int y = 0);

    // [SECTION] full-screen formats ------------------------------------------------------------

    template <typename Ad>
    using LoadDone = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;
    void LoadInterstitial(std::string unitId, const AdRequest& request,
                          LoadDone<InterstitialAd> done);
    void LoadRewarded(std::string unitId, const AdRequest& request, LoadDone<RewardedAd> done);
    void LoadAppOpen(std::string unitId, const AdRequest& request, LoadDone<AppOpenAd> done);

    // [SECTION] settings -----------------------------------------------------------------------

    const AdFills& fills() const { return fills_; }
    // Applies to loads asked for from now on.
    void SetFills(const AdFills& fills) { fills_ = fills; }

    // [SECTION] on screen and the player -------------------------------------------------------

    // Banners on screen and the full-screen ad, if any.
    std::vector<ShownAd> Showing() const;
    // The full-screen ad on screen, or nullptr.
    const FullScreenAd* fullScreen() const { return current_.lock().get(); }
    // The player lets the full-screen ad on screen play to its end and closes it; or closes it
    // at once. False when none is on screen.
    bool WatchFullScreen() { return EndFullScreen(true); }
    bool CloseFullScreen() { return EndFullScreen(false); }
    // Taps the banner view on screen of that kind; false when there is none.
    bool ClickBanner(AdKind kind);

    // Subsystem hooks.
    void DeliverCallbacks() override;
    void EndFrame() override;
    void Restart() override;

private:
    friend class BannerView;
    friend class FullScreenAd;

    // Answers a load of `kind` by the fill settings: `loaded` or `failed` on the main loop.
    void Answer(AdKind kind, std::function<void()> loaded,
                std::function<void(const AdError&)> failed);
    template <typename Ad>
    void Load(AdKind kind, std::shared_ptr<Ad> ad, LoadDone<Ad> done);
    bool EndFullScreen(bool watched);
    // Raises `event` of `source` from the SDK thread; it reaches the game on the main loop
    // unless the source is destroyed by then.
    template <typename Source>
    void Raise(std::shared_ptr<Source> source, std::function<void(Source&)> event) {
        dispatcher_.After(now(), 0, [this, source, event = std::move(event)] {
            dispatcher_.ToMain([source, event] {
                if (!source->destroyed())
                    event(*source);
            });
        });
    }
    double now() const { return engine_.time().unscaledTime(); }

    engine::Engine& engine_;
    Dispatcher dispatcher_;
    AdFills fills_;
    bool initialized_ = false;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::weak_ptr<FullScreenAd> current_;
    std::vector<std::shared_ptr<FullScreenAd>> playing_;  // kept alive while on screen
    unsigned generation_ = 0;  // a restart drops the answers asked for before it
};

}  // namespace sdk
