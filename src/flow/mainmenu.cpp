#include "mainmenu.h"

#include <fmt/format.h>

#include "ads/ManageConsent.h"
#include "ads/MediationManager.h"
#include "app/Application.h"
#include "audio/AudioListener.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/Scenes.h"
#include "game/SetShown.h"

namespace flow {

namespace {

constexpr const char* kHideResetPanel = "HideResetPanel";

}  // namespace

void mainmenu::Awake() {
    Answer(kHideResetPanel, [this] { game::SetShown(resetmainpanel, false); });
}

void mainmenu::Start() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->HideBannerAd();
    tut = prefs().GetInt(game::Keys::T, tut);
    if (tut != 1) {
        // The tutorial offer stands in for Play until the tutorial was seen or skipped.
        game::SetShown(tutorialPan, true);
        game::SetShown(playbtn, false);
    }
    if (prefs().HasKey(game::Keys::gameMusic) && gameMusic)
        gameMusic->SetIsOnWithoutNotify(prefs().GetInt(game::Keys::gameMusic) == 1);
    MusicOnOff();
    if (!prefs().HasKey(game::Keys::myScore))
        prefs().SetInt(game::Keys::myScore, 0);
    time().SetTimeScale(1);
    audio = engine::Handle<audio::AudioSource>(gameObject().GetComponent<audio::AudioSource>());
    if (audio)
        audio->SetVolume(1);
    if (auto* application = engine().TryGet<app::Application>())
        application->SetOrientation(app::ScreenOrientation::LandscapeLeft);
}

void mainmenu::Update() {
    if (score)
        score->text = std::to_string(prefs().GetInt(game::Keys::TotalScore));
}

void mainmenu::Play_ButtonClickSound() {
    // The click shares the music's source: with the music switched off the source is disabled
    // and would only log a refusal.
    if (audio && audio->isActiveAndEnabled() && sound_touch)
        audio->PlayOneShot(sound_touch, 0.7f);
}

void mainmenu::PlayLevel() {
    Play_ButtonClickSound();
    game::SetShown(modePanel, true);
}

void mainmenu::Setting(bool Check) {
    Play_ButtonClickSound();
    game::SetShown(Settingpanel, Check);
}

void mainmenu::MusicOnOff() {
    const bool on = gameMusic && gameMusic->isOn();
    prefs().SetInt(game::Keys::gameMusic, on ? 1 : 0);
    if (auto* source = gameObject().GetComponent<audio::AudioSource>())
        source->SetEnabled(on);
}

void mainmenu::playStopSound() {
    Play_ButtonClickSound();
    // This switches the listener's volume, not the music source, and does not touch the saved
    // "gameMusic" choice.
    const bool audible = audio::AudioListener::volume(engine()) > 0;
    audio::AudioListener::SetVolume(engine(), audible ? 0.f : 1.f);
    if (soundBtn) {
        if (auto* image = soundBtn->gameObject().GetComponent<ui::Image>())
            image->sprite = audible ? "mute" : "unmute";
    }
}

void mainmenu::ShowManageConsent() {
    Play_ButtonClickSound();
    if (auto* consent = ads::ManageConsent::instance->get())
        consent->ShowConsentFormIfAccepted();
}

void mainmenu::restepanelAnimate(int x) {
    if (x == 0) {
        game::SetShown(resetmainpanel, true);
        if (resetpanel) {
            resetpanel->SetBool("open", true);
            resetpanel->SetBool("close", false);
        }
        return;
    }
    if (resetpanel) {
        resetpanel->SetBool("open", false);
        resetpanel->SetBool("close", true);
    }
    // Every close hides the panel once its animation is over, even if it was reopened since.
    Invoke(kHideResetPanel, kResetPanelCloseTime);
}

void mainmenu::Reset() {
    prefs().SetInt(game::Keys::Quest, 0);
    prefs().DeleteKey(game::Keys::FreeModeLock);
    prefs().DeleteAll();
    engine().LoadScene(game::Scenes::kMainMenu);
}

void mainmenu::StarsSelection(int number) {
    if (number < 0 || number >= static_cast<int>(stars.size())) {
        log().Error(
            fmt::format("StarsSelection: no star {}; the rating row has stars 0 to 4", number));
        return;
    }
    prefs().SetInt(game::Keys::stars, number);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (ui::Image* star = stars[i].get())
            star->gameObject().SetActive(false);
    }
    for (int i = 0; i <= number; ++i) {
        if (ui::Image* star = stars[static_cast<std::size_t>(i)].get())
            star->gameObject().SetActive(true);
    }
    const bool happy = number >= 3;
    game::SetShown(buttonRateUs, happy);
    game::SetShown(buttonWriteUs, !happy);
}

void mainmenu::Rateus() {
    Play_ButtonClickSound();
    OpenURL(StorePage(storeAppId));
}

void mainmenu::SendEmail() {
    // The parts are joined as they stand, so subject and body must already be percent-encoded, as
    // the defaults are.
    std::string url = "mailto:" + mailto + "?subject=" + subject + "&body=" + body;
    log().Info("url to open : " + url);
    OpenURL(std::move(url));
}

void mainmenu::crosspromo() {
    Play_ButtonClickSound();
    OpenURL(promotion.Link());
}

void mainmenu::Exiitscreen() {
    Play_ButtonClickSound();
}

void mainmenu::noexit() {
    Play_ButtonClickSound();
}

void mainmenu::Exit() {
    Play_ButtonClickSound();
    if (auto* application = engine().TryGet<app::Application>())
        application->Quit();
}

void mainmenu::OpenURL(std::string url) {
    if (auto* application = engine().TryGet<app::Application>())
        application->OpenURL(std::move(url));
}

}  // namespace flow
