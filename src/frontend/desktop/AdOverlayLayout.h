// Where the ad and consent stand-ins sit over the game: each shown ad and the consent form as a
// panel on the 1280 x 720 layout, with its buttons and texts, and which part of a panel a press
// lands on. AdOverlay reads the panels to route the player's presses and to paint them.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "sdk/AdTypes.h"

namespace frontend::desktop {

// Everything the SDKs show at one moment: the mobile-ads banners and full-screen ad, the second
// network's video (as one more full-screen ad) and whether the consent form is up.
struct AdsOnScreen {
    std::vector<sdk::ShownAd> ads;
    bool consentForm = false;
};
AdsOnScreen ReadAdsOnScreen(const engine::Engine& engine);

// The part of a panel a press lands on.
enum class AdTarget { None, Banner, Close, Consent, Dismiss, Backdrop };

// One thing drawn, in layout pixels (an SDK's density-independent pixel is one layout pixel, so
// ads scale with the layout). A banner has only its rectangle; a full-screen ad its close
// button and the box its countdown reads in; the form its dialog and the dialog's two buttons.
struct AdPanel {
    enum class Kind { Banner, FullScreen, ConsentForm };
    Kind kind = Kind::Banner;
    sdk::AdKind format = sdk::AdKind::Banner;
    engine::Rect rect;
    engine::Rect close;
    engine::Rect countdownBox;
    engine::Rect dialog;
    engine::Rect consent;
    engine::Rect dismiss;
    std::string title;
    std::string countdown;  // empty: nothing to count
    std::string note;       // a full-screen ad's line under its title
    bool covers() const { return kind != Kind::Banner; }
    AdTarget TargetAt(engine::Vec2 point) const;
};

// Bottom to top: banners, then the full-screen ad, then the form (the form asks before any ad).
std::vector<AdPanel> LayOutAds(const AdsOnScreen& shown);
// "Reward in 12 s" / "Reward earned" for the rewarded formats, "Ad ends in 4 s" for the others,
// whole seconds rounded up so that the last second reads 1, not 0.
std::string CountdownText(const sdk::ShownAd& ad);

}  // namespace frontend::desktop
