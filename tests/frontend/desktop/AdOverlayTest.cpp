// The ads and the consent form over the game: what the player's presses and the back key do to
// the SDK stand-ins and to the game's widgets beneath. Where each format sits is tested in
// AdOverlayLayoutTest.cpp.
#include "frontend/desktop/AdOverlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AdPlaces.h"
#include "SdlEvents.h"
#include "WindowInputFixture.h"
#include "frontend/desktop/KeyNames.h"
#include "sdk/MobileAds.h"
#include "sdk/UserConsent.h"
#include "sdk/VideoAds.h"
#include "ui/Button.h"

namespace frontend::desktop::testing {
namespace {

// The window's input as the front end routes it: the overlay first, the game's input for what
// the overlay leaves. A game button lies under the close button of full-screen ads and another
// under the top banner.
class AdOverlayInput : public WindowInputFixture {
protected:
    sdk::MobileAds& ads = e.AddSubsystem<sdk::MobileAds>(e);
    sdk::UserConsent& consent = e.AddSubsystem<sdk::UserConsent>(e);
    sdk::VideoAds& video = e.AddSubsystem<sdk::VideoAds>(e);
    AdOverlay overlay{e};
    ui::Button& underClose =
        e.CreateObject("UnderClose", &canvas.transform()).AddComponent<ui::Button>();
    ui::Button& underBanner =
        e.CreateObject("UnderBanner", &canvas.transform()).AddComponent<ui::Button>();
    int closeClicks = 0, bannerClicks = 0;

    AdOverlayInput() {
        // Spans x 1160 to 1280 and y 0 to 120, so it holds the whole close button and leaves a rim
        // around it for presses that miss.
        underClose.rect = {1160, 0, 120, 120};
        // Spans x 400 to 880 and y 0 to 80, so it reaches 30 units below the 50-unit top banner.
        underBanner.rect = {400, 0, 480, 80};
        underClose.onClick.AddListener(ui::kNoOwner, [this] { ++closeClicks; });
        underBanner.onClick.AddListener(ui::kNoOwner, [this] { ++bannerClicks; });
    }

    // True when the overlay took the event.
    bool Route(const SDL_Event& event) {
        if (overlay.Handle(event, fit))
            return true;
        Send(event);
        return false;
    }
    // The window's frames for that long, counted as the scene runner counts them.
    void Run(double seconds) {
        for (int i = FramesIn(static_cast<float>(seconds)); i > 0; --i)
            Frame();
    }
    // Mouse button 0 down on one layout point and up on another, a frame each.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        Route(MouseEvent(fit.ToWindow(from), true));
        Frame();
        Route(MouseEvent(fit.ToWindow(to), false));
        Frame();
    }
    void ClickAt(engine::Vec2 layout) { Drag(layout, layout); }
    // A touch of finger 3 on a layout point, down and up.
    void TouchAt(engine::Vec2 layout) {
        const engine::Vec2 w = fit.ToWindow(layout);
        const engine::Vec2 share{w.x / fit.window.x, w.y / fit.window.y};
        Route(FingerEvent(SDL_FINGERDOWN, 3, share));
        Frame();
        Route(FingerEvent(SDL_FINGERUP, 3, share));
        Frame();
    }
    void PressBack() {
        Route(KeyEvent(SDLK_ESCAPE, true));
        Frame();
        Route(KeyEvent(SDLK_ESCAPE, false));
        Frame();
    }

    // Loads one format through the member function passed in and waits a second of frames for the
    // answer. The callback writes to a local variable by reference, so the answer has to arrive
    // before this returns. A failed load gives null.
    template <typename Ad>
    std::shared_ptr<Ad> Loaded(void (sdk::MobileAds::*load)(std::string, const sdk::AdRequest&,
                                                            sdk::MobileAds::LoadDone<Ad>)) {
        std::shared_ptr<Ad> got;
        (ads.*load)("unit", sdk::AdRequest{},
                    [&](std::shared_ptr<Ad> ad, std::optional<sdk::AdError>) { got = ad; });
        Run(1);
        return got;
    }
    // An interstitial on screen, with its closed event counted.
    std::shared_ptr<sdk::InterstitialAd> ShowInterstitial() {
        auto ad = Loaded<sdk::InterstitialAd>(&sdk::MobileAds::LoadInterstitial);
        // Null goes back to the caller, whose ASSERT_TRUE then stops the test; an assertion cannot
        // be used here because the function returns a value.
        if (!ad)
            return ad;
        // Set before Show, so that no close can go uncounted.
        ad->OnAdFullScreenContentClosed = [this] { ++adsClosed; };
        ad->Show();
        Run(0.1);
        return ad;
    }
    // Takes the form through the SDK's sequence of update, load and show, with half a second of
    // frames after each of the first two steps because their answers come later.
    void ShowForm() {
        consent.SetMode(sdk::ConsentMode::Required);
        consent.Update({}, {});
        Run(0.5);
        std::shared_ptr<sdk::ConsentForm> form;
        consent.LoadConsentForm(
            [&](std::shared_ptr<sdk::ConsentForm> f, std::optional<sdk::FormError>) { form = f; });
        Run(0.5);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(form);
        // Counting the answers lets a test tell one answer from none or from two.
        form->Show([this](std::optional<sdk::FormError> error) {
            ++formAnswers;
            formError = error.has_value();
        });
        ASSERT_TRUE(consent.formShowing());
    }

    int adsClosed = 0;
    int formAnswers = 0;
    bool formError = false;
};

TEST_F(AdOverlayInput, AClickOnTheCloseButtonClosesTheAdAndNotTheButtonBeneath) {
    ASSERT_TRUE(ShowInterstitial());
    ASSERT_NE(ads.fullScreen(), nullptr);
    // This point lies on the close button and on the game's button beneath, so exactly one of them
    // may react.
    ClickAt(kCloseButton.Center());
    Run(0.1);
    EXPECT_EQ(ads.fullScreen(), nullptr) << "closed through the SDK";
    EXPECT_EQ(adsClosed, 1) << "the ad's own closed event";
    EXPECT_EQ(closeClicks, 0) << "the game's button under the close button heard nothing";
    // With the ad gone the same click is the game's again.
    ClickAt(kCloseButton.Center());
    EXPECT_EQ(closeClicks, 1);
}

TEST_F(AdOverlayInput, PressesOnAFullScreenAdElsewhereReachNeitherTheAdNorTheGame) {
    ASSERT_TRUE(ShowInterstitial());
    ClickAt(underBanner.rect.Center());
    EXPECT_NE(ads.fullScreen(), nullptr) << "after the click";
    // Inside the game's button, but left of the close button's edge at 1208 and below its bottom
    // at 72.
    TouchAt({1170, 110});  // on the game's button, beside the close button
    EXPECT_NE(ads.fullScreen(), nullptr) << "after the touch";
    // Pressed on the close button, let go elsewhere: no close, as with any button.
    Drag(kCloseButton.Center(), {640, 360});
    Run(0.1);
    EXPECT_NE(ads.fullScreen(), nullptr);
    EXPECT_EQ(bannerClicks + closeClicks, 0);
    // The game never received the presses, so no mouse button may be left held.
    EXPECT_FALSE(in.GetMouseButton(0));
}

TEST_F(AdOverlayInput, AFingerOnTheCloseButtonClosesTheAdToo) {
    ASSERT_TRUE(ShowInterstitial());
    // Arrives as finger events rather than mouse events, so the overlay has to recognise the close
    // button for both.
    TouchAt(kCloseButton.Center());
    Run(0.1);
    EXPECT_EQ(ads.fullScreen(), nullptr);
    EXPECT_EQ(closeClicks, 0);
}

TEST_F(AdOverlayInput, TheBackKeyClosesTheFullScreenAdAndTheGameDoesNotHearIt) {
    ASSERT_TRUE(ShowInterstitial());
    Route(KeyEvent(SDLK_ESCAPE, true));
    Frame();
    // Checked straight after the frame with the press, and the release likewise below, so neither
    // half can slip through to the game.
    EXPECT_FALSE(in.GetKeyDown(input::kBackKey));
    Route(KeyEvent(SDLK_ESCAPE, false));
    Frame();
    EXPECT_FALSE(in.GetKeyUp(input::kBackKey));
    Run(0.1);
    EXPECT_EQ(ads.fullScreen(), nullptr);
    EXPECT_EQ(adsClosed, 1);
    // Nothing covers the game now: Escape is the game's back key again.
    Route(KeyEvent(SDLK_ESCAPE, true));
    Frame();
    EXPECT_TRUE(in.GetKeyDown(input::kBackKey));
}

// Sets both the event type and the state field, so a reader of either sees the same press or
// release.
SDL_Event PadButton(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 4;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

TEST_F(AdOverlayInput, AControllersBackButtonClosesTheAdAndItsConfirmStaysOffTheGame) {
    ASSERT_TRUE(ShowInterstitial());
    // Confirm would press the game's focused button under the ad: the overlay keeps it.
    EXPECT_TRUE(Route(PadButton(SDL_CONTROLLER_BUTTON_A, true)));
    // The release is kept as well as the press, unlike a keyboard release, which goes to the game.
    EXPECT_TRUE(Route(PadButton(SDL_CONTROLLER_BUTTON_A, false)));
    // Another button (attack) is the game's even under an ad.
    EXPECT_FALSE(Route(PadButton(SDL_CONTROLLER_BUTTON_X, true)));
    Route(PadButton(SDL_CONTROLLER_BUTTON_X, false));
    Frame();
    EXPECT_NE(ads.fullScreen(), nullptr);
    // B plays the part of Escape on a controller: the overlay takes the press and closes the ad.
    EXPECT_TRUE(Route(PadButton(SDL_CONTROLLER_BUTTON_B, true)));
    Frame();
    EXPECT_FALSE(in.GetKeyDown(input::kBackKey)) << "the game's back key heard nothing";
    Run(0.1);
    EXPECT_EQ(ads.fullScreen(), nullptr);
    EXPECT_EQ(adsClosed, 1);
    // The ad is already gone here, so the overlay must remember having taken the press; otherwise
    // the game would get a release without one.
    EXPECT_TRUE(Route(PadButton(SDL_CONTROLLER_BUTTON_B, false))) << "its release is ours too";
    // Nothing covers the game now: B is the game's back button again.
    EXPECT_FALSE(Route(PadButton(SDL_CONTROLLER_BUTTON_B, true)));
    Frame();
    EXPECT_TRUE(in.GetKeyDown(input::kBackKey));
}

struct KeyCase {
    const char* what;
    SDL_Keycode key;
    bool reachesGame;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }
};

class KeysUnderAnAd : public AdOverlayInput, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeysUnderAnAd, OnlyTheWindowsOwnKeysAndReleasesGetThrough) {
    const KeyCase& c = GetParam();
    ASSERT_TRUE(ShowInterstitial());
    // Route returns true when the overlay keeps the event, hence the negation.
    EXPECT_EQ(!Route(KeyEvent(c.key, true)), c.reachesGame);
    Frame();
    EXPECT_EQ(in.GetKeyDown(KeyName(c.key)), c.reachesGame);
    // Passing releases on lets the game drop a key that was already held when the ad appeared.
    EXPECT_FALSE(Route(KeyEvent(c.key, false))) << "a release is always the game's";
    EXPECT_NE(ads.fullScreen(), nullptr) << "only the back key closes the ad";
    // Matters for the direction row, where W would otherwise move the stick.
    EXPECT_FALSE(stick.held()) << "no key steers the horse under the ad";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysUnderAnAd,
                         ::testing::Values(KeyCase{"jump", SDLK_SPACE, false},
                                           KeyCase{"a named key", SDLK_e, false},
                                           KeyCase{"a direction", SDLK_w, false},
                                           KeyCase{"full screen", SDLK_F5, true},
                                           KeyCase{"screenshot", SDLK_F12, true}));

TEST_F(AdOverlayInput, TypedTextIsKeptFromTheGameOnlyWhileSomethingCovers) {
    SDL_Event text = TextEvent("a");
    // The same event is routed twice, so the ad is the only difference between the two results.
    EXPECT_FALSE(Route(text));
    ASSERT_TRUE(ShowInterstitial());
    EXPECT_TRUE(Route(text));
}

struct RewardCase {
    const char* what;
    double watched;  // seconds on screen before the close
    bool closeByKey;
    bool earned;
    friend void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.what; }
};

class RewardedClose : public AdOverlayInput, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedClose, EarnsOnlyOnceTheCountdownHasRunOut) {
    const RewardCase& c = GetParam();
    auto ad = Loaded<sdk::RewardedAd>(&sdk::MobileAds::LoadRewarded);
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->Show([&](const sdk::Reward&) { ++rewards; });
    Run(c.watched);
    if (c.closeByKey) {
        PressBack();
    } else {
        ClickAt(kCloseButton.Center());
    }
    Run(0.1);
    EXPECT_EQ(ads.fullScreen(), nullptr);
    EXPECT_EQ(rewards, c.earned ? 1 : 0);
    // A recording writes the step that does the same.
    EXPECT_EQ(overlay.TakeAnswer(), c.earned ? "watch-ad" : "close-ad");
    EXPECT_EQ(overlay.TakeAnswer(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Closes, RewardedClose,
    ::testing::Values(RewardCase{"closed at once", 0.1, false, false},
                      RewardCase{"closed a second early", sdk::MobileAds::kRewardedSeconds - 1,
                                 false, false},
                      RewardCase{"closed after the countdown",
                                 sdk::MobileAds::kRewardedSeconds + 0.5, false, true},
                      RewardCase{"back key early", 3, true, false},
                      RewardCase{"back key after the countdown",
                                 sdk::MobileAds::kRewardedSeconds + 0.5, true, true}));

struct VideoCase {
    double watched;
    sdk::VideoShowCompletion completion;
    friend void PrintTo(const VideoCase& c, std::ostream* os) {
        *os << "closed after " << c.watched << " s";
    }
};

class VideoClose : public AdOverlayInput, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoClose, SkipsBeforeTheEndAndCompletesAfter) {
    std::optional<sdk::VideoShowCompletion> completion;
    video.Initialize("game", true, {});
    Run(1);
    video.Load("Rewarded_Android", {});
    Run(1);
    ASSERT_TRUE(video.IsLoaded("Rewarded_Android"));
    video.Show("Rewarded_Android",
               {{}, {}, {}, [&](const std::string&, sdk::VideoShowCompletion state) {
                    completion = state;
                }});
    Run(GetParam().watched);
    ClickAt(kCloseButton.Center());
    Run(0.1);
    EXPECT_FALSE(video.Showing());
    EXPECT_EQ(completion, GetParam().completion);
    EXPECT_EQ(closeClicks, 0);
    EXPECT_EQ(overlay.TakeAnswer(), GetParam().completion == sdk::VideoShowCompletion::COMPLETED
                                        ? "watch-ad"
                                        : "close-ad");
}

// The same click gives SKIPPED after 1 s and COMPLETED once the play time has passed by half a
// second.
INSTANTIATE_TEST_SUITE_P(Closes, VideoClose,
                         ::testing::Values(VideoCase{1, sdk::VideoShowCompletion::SKIPPED},
                                           VideoCase{sdk::VideoAds::kPlaySeconds + 0.5,
                                                     sdk::VideoShowCompletion::COMPLETED}));

struct FormCase {
    const char* what;
    // Names the way the player answers, which the test's switch turns into a click or a key press.
    enum { ConsentButton, DismissButton, BackKey } how;
    friend void PrintTo(const FormCase& c, std::ostream* os) { *os << c.what; }
};

class ConsentFormAnswer : public AdOverlayInput, public ::testing::WithParamInterface<FormCase> {};

TEST_P(ConsentFormAnswer, DismissesTheFormThroughTheSdk) {
    ShowForm();
    const AdPanel form = LayOutAds({{}, true}).front();
    // A press beside the buttons answers nothing and reaches no game button.
    ClickAt(underClose.rect.Center());
    EXPECT_TRUE(consent.formShowing());
    switch (GetParam().how) {
        case FormCase::ConsentButton:
            ClickAt(form.consent.Center());
            break;
        case FormCase::DismissButton:
            ClickAt(form.dismiss.Center());
            break;
        case FormCase::BackKey:
            PressBack();
            EXPECT_FALSE(in.GetKeyUp(input::kBackKey));
            break;
    }
    Run(0.5);
    EXPECT_FALSE(consent.formShowing());
    EXPECT_EQ(formAnswers, 1);
    EXPECT_FALSE(formError);
    EXPECT_EQ(consent.status(), sdk::ConsentStatus::Obtained);
    EXPECT_EQ(closeClicks + bannerClicks, 0);
    EXPECT_EQ(overlay.TakeAnswer(), "dismiss-consent");
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentFormAnswer,
                         ::testing::Values(FormCase{"consent", FormCase::ConsentButton},
                                           FormCase{"dismiss", FormCase::DismissButton},
                                           FormCase{"back key", FormCase::BackKey}));

// A test banner shown at the top, counting its clicks into `adClicks`.
class BannerInput : public AdOverlayInput {
protected:
    int adClicks = 0;
    std::shared_ptr<sdk::BannerView> banner =
        ads.CreateBanner("unit", sdk::kBannerSize, sdk::AdPosition::Top);

    BannerInput() {
        banner->OnAdClicked = [this] { ++adClicks; };
        banner->LoadAd({});
        Run(1);
    }
};

TEST_F(BannerInput, ABannerClickGoesToTheBannerAndBesideItToTheGame) {
    ASSERT_TRUE(banner->onScreen());
    ClickAt({640, 25});
    Run(0.1);
    EXPECT_EQ(adClicks, 1);
    EXPECT_EQ(bannerClicks, 0) << "the banner covers the game's button under it";
    // The game's button sticks out below the 50-pixel strip: that part is the game's.
    ClickAt({640, 70});
    EXPECT_EQ(bannerClicks, 1);
    EXPECT_EQ(adClicks, 1);
    // A banner covers only itself: Escape stays the game's.
    EXPECT_FALSE(Route(KeyEvent(SDLK_ESCAPE, true)));
    EXPECT_EQ(overlay.TakeAnswer(), "") << "no step says a banner click";
}

// No step says a banner click, so a recording keeps it from the ads; the game beneath still
// hears nothing of it.
TEST_F(BannerInput, WhileRecordingABannerClickReachesNeitherTheBannerNorTheGame) {
    overlay.KeepBannerClicks(true);
    ClickAt({640, 25});
    ClickAt({640, 25});
    Run(0.1);
    EXPECT_EQ(adClicks + bannerClicks, 0);
    EXPECT_EQ(LogCount("record: banner clicks cannot be recorded"), 1);
    overlay.KeepBannerClicks(false);
    ClickAt({640, 25});
    Run(0.1);
    EXPECT_EQ(adClicks, 1);
}

TEST_F(AdOverlayInput, AReleaseWhosePressTheGameHadStaysTheGames) {
    // The game's button is pressed before the ad shows; the release must let go of the
    // game's pointer rather than leave it held under the ad.
    Route(MouseEvent(fit.ToWindow(engine::Vec2{640, 400}), true));
    Frame();
    // The point (640, 400) is on neither of the two game buttons; what the game holds is mouse
    // button 0 itself.
    ASSERT_TRUE(in.GetMouseButton(0));
    ASSERT_TRUE(ShowInterstitial());
    // False means the event was passed on although a full-screen ad covers the game.
    EXPECT_FALSE(Route(MouseEvent(fit.ToWindow(engine::Vec2{640, 400}), false)));
    Frame();
    EXPECT_FALSE(in.GetMouseButton(0));
    // A release whose press came before the ad must not act on the ad either.
    EXPECT_NE(ads.fullScreen(), nullptr);
}

}  // namespace
}  // namespace frontend::desktop::testing
