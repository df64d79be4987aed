// The level screen of career and race mode: the HUD with the control set of the mode, the start
// panel's OK, the information, pause and outcome popups, and when the level screen shows
// banners and interstitials. The level's other behaviours reach it through `Instance`.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "game/Mode.h"
#include "input/VirtualJoystick.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

namespace flow {

class GUIFunctions final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<GUIFunctions>> Instance;

    using Object = engine::Handle<engine::GameObject>;
    Object scuccessPopup, failPopup, pausePopup, infoPopUp;
    Object hud;
    Object startinfo;
    engine::Handle<ui::Canvas> navigation_Canvs;
    engine::Handle<ui::Canvas> control;
    engine::Handle<ui::Canvas> mountcontrols;
    engine::Handle<input::VirtualJoystick> joystickk;
    Object mounttouchpad;
    Object attack_btn, jump_btn, run_btn;
    Object pausee, infoo;
    Object cammove;
    Object tutorial_info;
    Object tutorialPan;
    engine::Handle<ui::Text> infoText, infotext2;
    Object Countdown;
    int infoad = 0;  // openings of the information popup since its last interstitial

    void onHideHud();
    void onShowHud();
    // The same on the HUD of the level in play, if there is one.
    static void HideLevelHud();
    static void ShowLevelHud();
    void onSucesspopup();
    void onFailpopup();

    // Buttons.
    void startok();
    void show_info();
    void Hide_info();
    void pause_btn();
    void Resume();
    void Restart();

protected:
    void Awake() override;
    void Start() override;

private:
    int LevelNumber() const;
    void ShowActionButtons(bool shown);

    game::Mode mode = game::Mode::Free;
};

}  // namespace flow
