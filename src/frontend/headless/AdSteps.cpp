// The steps that set up the ad networks and the device and act on what they show:
// set-ads, set-consent, set-online, set-paused, dismiss-consent, watch-ad, close-ad, and the
// conditions ad-showing FORMAT, no-ad and no-banner (expect, and wait-until for ad-showing and
// no-banner).
#include <fmt/format.h>

#include <string>
#include <vector>

#include "CoreSteps.h"
#include "ScriptPlayer.h"
#include "app/Application.h"
#include "sdk/MobileAds.h"
#include "sdk/UserConsent.h"
#include "sdk/VideoAds.h"

namespace frontend::headless {

namespace {

// The words ad-showing accepts. AdShowing compares them as text with what ShownNow returns, so
// each must be spelled exactly as sdk::ToString or the "consent" literal below gives it; any other
// spelling would pass the argument check and never match.
const std::vector<std::string> kShowable = {"banner",  "native", "interstitial", "rewarded",
                                            "appopen", "video",  "consent"};

// Everything on screen that comes from the SDKs, by the names scripts use.
std::vector<std::string> ShownNow(engine::Engine& engine) {
    // Each SDK service is optional: one the engine lacks adds nothing to the list. Names come in a
    // fixed order of services, first the ads, then the video, then the consent form, and one name
    // can appear more than once if several ads of a kind show.
    std::vector<std::string> shown;
    if (auto* ads = engine.TryGet<sdk::MobileAds>()) {
        for (const sdk::ShownAd& ad : ads->Showing())
            shown.emplace_back(sdk::ToString(ad.kind));
    }
    if (auto* video = engine.TryGet<sdk::VideoAds>(); video && video->Showing())
        shown.emplace_back(sdk::ToString(sdk::AdKind::Video));
    if (auto* consent = engine.TryGet<sdk::UserConsent>(); consent && consent->formShowing())
        shown.emplace_back("consent");
    return shown;
}

// The text a condition gives as its detail: {"banner", "consent"} becomes "showing: banner,
// consent".
std::string Describe(const std::vector<std::string>& shown) {
    return shown.empty() ? std::string("nothing is showing")
                         : fmt::format("showing: {}", fmt::join(shown, ", "));
}

Check AdShowing(engine::Engine& engine, const StepArgs& args) {
    // On a miss the detail lists what is there instead. Asking for "rewarded" while only a banner
    // shows gives false with "showing: banner".
    const std::vector<std::string> shown = ShownNow(engine);
    for (const std::string& s : shown) {
        if (s == args.Text(0))
            return {true, {}};
    }
    return {false, Describe(shown)};
}

// No full-screen ad, video or consent form covers the game (banners may show).
Check NoAd(engine::Engine& engine, const StepArgs& /*args*/) {
    // Only what covers the game is collected, so the detail names just the offenders: with a
    // banner and an interstitial up, the result is false with "showing: interstitial". A banner
    // alone passes.
    std::vector<std::string> covering;
    for (const std::string& s : ShownNow(engine)) {
        if (s != "banner" && s != "native")
            covering.push_back(s);
    }
    return {covering.empty(), Describe(covering)};
}

// No banner of either view shows (full-screen ads are another matter: see no-ad).
Check NoBanner(engine::Engine& engine, const StepArgs& /*args*/) {
    std::vector<std::string> banners;
    for (const std::string& s : ShownNow(engine)) {
        if (s == "banner" || s == "native")
            banners.push_back(s);
    }
    return {banners.empty(), Describe(banners)};
}

// A trial run of the list on a throwaway AdFills. The message from Apply is handed back as the
// verdict, and no engine is needed.
std::string CheckAdList(const StepArgs& args) {
    sdk::AdFills fills;
    return fills.Apply(args.Text(0));
}

StepResult SetAds(ScriptPlayer& player, const StepArgs& args) {
    engine::Engine& engine = player.engine();
    if (auto* ads = engine.TryGet<sdk::MobileAds>()) {
        // Apply works on a copy of the current fills, so the list is laid over what earlier steps
        // set up. Its message is not looked at here because CheckAdList, registered with this
        // step, applies the same text.
        sdk::AdFills fills = ads->fills();
        fills.Apply(args.Text(0));
        ads->SetFills(fills);
        // Videos come from a service of their own, which must be told its fill separately. A game
        // without that service still passes the step.
        if (auto* video = engine.TryGet<sdk::VideoAds>())
            video->SetFill(fills.Get(sdk::AdKind::Video));
        return StepResult::Pass();
    }
    return StepResult::Fail("the game has no ads SDK");
}

StepResult SetConsent(ScriptPlayer& player, const StepArgs& args) {
    auto* consent = player.engine().TryGet<sdk::UserConsent>();
    if (!consent)
        return StepResult::Fail("the game has no consent SDK");
    // The parse result is dereferenced without a check. That relies on the MODE choices in
    // AddAdSteps: a word added there must also be known to ParseConsentMode.
    consent->SetMode(*sdk::ParseConsentMode(args.Text(0)));
    return StepResult::Pass();
}

StepResult SetOnline(ScriptPlayer& player, const StepArgs& args) {
    auto* application = player.engine().TryGet<app::Application>();
    if (!application)
        return StepResult::Fail("the game has no application services");
    // The argument's shape allows only "yes" and "no", so whatever is not "yes" means offline.
    // Online is reported as a local network connection.
    application->SetInternetReachability(args.Text(0) == "yes"
                                             ? app::Reachability::ViaLocalAreaNetwork
                                             : app::Reachability::NotReachable);
    return StepResult::Pass();
}

StepResult SetPaused(ScriptPlayer& player, const StepArgs& args) {
    auto* application = player.engine().TryGet<app::Application>();
    if (!application)
        return StepResult::Fail("the game has no application services");
    application->SetPaused(args.Text(0) == "yes");
    return StepResult::Pass();
}

StepResult DismissConsent(ScriptPlayer& player, const StepArgs& /*args*/) {
    auto* consent = player.engine().TryGet<sdk::UserConsent>();
    // A game without the consent SDK and one with no form to dismiss fail with the same message.
    if (consent && consent->DismissForm())
        return StepResult::Pass();
    return StepResult::Fail("no consent form is showing");
}

// The full-screen ad or the video on screen is watched to its end, or closed at once.
StepResult EndAd(ScriptPlayer& player, bool watched) {
    // The ads service is asked first, and the video service only if the first had nothing to end.
    // One step therefore ends at most one of them; with both on screen, a second step is needed
    // for the video.
    engine::Engine& engine = player.engine();
    if (auto* ads = engine.TryGet<sdk::MobileAds>();
        ads && (watched ? ads->WatchFullScreen() : ads->CloseFullScreen()))
        return StepResult::Pass();
    if (auto* video = engine.TryGet<sdk::VideoAds>();
        video && (watched ? video->WatchShown() : video->CloseShown()))
        return StepResult::Pass();
    return StepResult::Fail("no full-screen ad or video is showing");
}

}  // namespace

std::vector<Condition> AdConditions() {
    return {
        {"ad-showing", {Arg::Choice("FORMAT", kShowable)}, AdShowing, true},
        {"no-ad", {}, NoAd, false},
        {"no-banner", {}, NoBanner, true},
    };
}

void AddAdSteps(StepTable& table) {
    // Arg::Text lets any text through, so this step brings its own check of the list. The steps
    // below pass an empty one, since their shapes already restrict the arguments or they take
    // none.
    table.Add({"set-ads", {Arg::Text("LIST")}, SetAds, CheckAdList});
    table.Add({"set-consent",
               {Arg::Choice("MODE", {"not-required", "required", "no-form", "update-error",
                                     "load-error", "dismiss-error"})},
               SetConsent,
               {}});
    table.Add({"set-online", {Arg::Choice("ONLINE", {"yes", "no"})}, SetOnline, {}});
    table.Add({"set-paused", {Arg::Choice("PAUSED", {"yes", "no"})}, SetPaused, {}});
    table.Add({"dismiss-consent", {}, DismissConsent, {}});
    // A handler receives only the player and the arguments, so these two lambdas supply the flag
    // that makes EndAd watch or close.
    table.Add(
        {"watch-ad", {}, [](ScriptPlayer& p, const StepArgs&) { return EndAd(p, true); }, {}});
    table.Add(
        {"close-ad", {}, [](ScriptPlayer& p, const StepArgs&) { return EndAd(p, false); }, {}});
}

}  // namespace frontend::headless
