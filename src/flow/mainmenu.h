// The main menu: the coin balance, the way to the mode panel, the settings panel (music,
// global sound, consent), the progress reset with its animated confirmation, the rating row
// with rate and write-to-us, the cross-promotion link and the exit confirmation. The scene
// binds the buttons to the handlers below.
#pragma once

#include <array>
#include <string>

#include "CrossPromotion.h"
#include "animation/Animator.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace flow {

class mainmenu final : public engine::Component {
public:
    std::array<engine::Handle<ui::Image>, 5> stars;  // the rating row, one star first
    engine::Handle<engine::GameObject> buttonRateUs;
    engine::Handle<engine::GameObject> buttonWriteUs;
    std::string mailto = "support@meadowgames.example";
    std::string subject = "Meadow%20feedback";
    std::string body = "Dear%20Meadow%20team,";
    std::string storeAppId = "com.meadowgames.meadow";
    CrossPromotion promotion;
    engine::Handle<engine::GameObject> Settingpanel;
    engine::Handle<engine::GameObject> resetmainpanel;
    engine::Handle<animation::Animator> resetpanel;
    engine::Handle<engine::GameObject> playbtn;
    engine::Handle<engine::GameObject> modePanel;
    engine::Handle<engine::GameObject> tutorialPan;
    engine::Handle<ui::Toggle> gameMusic;
    engine::Handle<ui::Button> soundBtn;
    engine::Handle<ui::Text> score;
    audio::ClipRef sound_touch;
    engine::Handle<audio::AudioSource> audio;
    int tut = 0;

    // Seconds between asking the reset panel to close and hiding it: its close animation.
    static constexpr float kResetPanelCloseTime = 1.5f;

    void PlayLevel();
    void Setting(bool Check);
    void MusicOnOff();
    void playStopSound();
    void ShowManageConsent();
    void restepanelAnimate(int x);
    void Reset();
    void StarsSelection(int number);
    void Rateus();
    void SendEmail();
    void crosspromo();
    void Exiitscreen();
    void noexit();
    void Exit();
    void Play_ButtonClickSound();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OpenURL(std::string url);
};

}  // namespace flow
