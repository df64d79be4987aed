// The main menu, where the application starts: the splash and the name panel of a run's first
// visit, the first-run loading bar, then the menu with its settings, reset, rating row,
// cross-promotion, exit confirmation, the mode panel and the tutorial offer, the daily and
// timed rewards and the rate-us dialog. The ad layer's two singletons live here and survive
// every later scene load, and so does the timed reward.
//
// [SECTION] ad layer and device
// [SECTION] splash and name panel
// [SECTION] the menu
// [SECTION] settings and reset
// [SECTION] rating row, links and exit
// [SECTION] rewards and the rate-us dialog (MenuRewards.cpp)
// [SECTION] mode panel and tutorial offer
#include <array>
#include <string>

#include "MenuRewards.h"
#include "MenuWidgets.h"
#include "ModeChoice.h"
#include "SceneBuilders.h"
#include "Scenes.h"
#include "ads/CheckInternet.h"
#include "ads/ManageConsent.h"
#include "ads/MediationManager.h"
#include "ads/PrivacyPolicy.h"
#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
#include "extras/UnlockCursor.h"
#include "flow/FullScreenOption.h"
#include "flow/LoadingOnMainMenu.h"
#include "flow/LogoPresetation.h"
#include "flow/Modes.h"
#include "flow/MusicOnOff.h"
#include "flow/PlayerInfo.h"
#include "flow/mainmenu.h"
#include "flow/qualitysetting.h"
#include "graphics/Camera.h"
#include "ui/Canvas.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Rect;
using flow::mainmenu;

// Rects are x, y, width and height in a 1280 by 720 layout, and a child's rect counts from the
// screen's corner, not from its parent's. The settings panel, for example, spans y 110 to 610, and
// its Close button at y 530 lies near its lower edge.
constexpr Rect kScreen{0, 0, 1280, 720};

// The objects the behaviours refer to, gathered while the scene is laid out.
struct MenuParts {
    // Raw pointers, meant only for the time the scene is being built. Each is null until the
    // function that makes its object has run, and the users below dereference them unchecked, so
    // the call order in BuildMainMenuScene matters. Behaviours are given handles instead.
    GameObject* mainCanvas = nullptr;
    GameObject* ExitCanvas = nullptr;
    GameObject* NameCanvas = nullptr;
    GameObject* NameField = nullptr;
    GameObject* menu = nullptr;
    GameObject* menuLoading = nullptr;
    GameObject* playbtn = nullptr;
    GameObject* tutorialPan = nullptr;
    GameObject* modePanel = nullptr;
    GameObject* Settingpanel = nullptr;
    GameObject* resetmainpanel = nullptr;
    GameObject* buttonRateUs = nullptr;
    GameObject* buttonWriteUs = nullptr;
    // Indexed by the same 0 to 4 that each star button passes to StarsSelection.
    std::array<ui::Image*, 5> stars{};
    ui::Toggle* gameMusic = nullptr;
    ui::Button* soundBtn = nullptr;
    ui::Text* score = nullptr;
    ui::Text* apino = nullptr;
    animation::Animator* resetpanel = nullptr;
};

// [SECTION] ad layer and device ------------------------------------------------------------

void AddAdLayer(engine::Engine& engine) {
    engine.CreateObject("MediationManager").AddComponent<ads::MediationManager>();
    engine.CreateObject("ManageConsent").AddComponent<ads::ManageConsent>();
    engine.CreateObject("CheckInternet").AddComponent<ads::CheckInternet>();
}

// Over everything until the policy is accepted once; it starts the consent flow either way.
void AddPrivacyPolicy(engine::Engine& engine, const MenuParts& parts) {
    GameObject& canvas = engine.CreateObject("PrivacyPolicy");
    canvas.AddComponent<ui::Canvas>();
    GameObject& panel =
        AddPanel(engine, &canvas, "privacyPanel", "panel", {290, 160, 700, 400}, true);
    AddText(panel, "privacyText", "We use your data to show ads. Read our privacy policy.",
            {320, 200, 640, 120});
    AddButton(panel, "AcceptPolicy", "Accept", {430, 440, 180, 60},
              CallOn<ads::PrivacyPolicy>(canvas, [](ads::PrivacyPolicy& p) { p.AcceptPolicy(); }));
    AddButton(panel, "Exit_PrivacyPolicy", "Exit", {670, 440, 180, 60},
              CallOn<ads::PrivacyPolicy>(canvas, [](ads::PrivacyPolicy& p) { p.Exit(); }));
    // The buttons above are wired to this component before it exists, so it has to end up on the
    // same canvas that their calls name. menuLoading must be set by now, which is why
    // AddMenuLoading runs earlier.
    canvas.AddComponentWith<ads::PrivacyPolicy>(
        [&](ads::PrivacyPolicy& p) { p.LoadingCanvas = Handle<GameObject>(*parts.menuLoading); });
}

// Needs the apino text, which AddSettings makes, so the camera comes late in the build although
// nothing else here depends on the layout.
void AddDevice(engine::Engine& engine, const MenuParts& parts) {
    GameObject& camera = engine.CreateObject("Main Camera");
    auto& view = camera.AddComponent<graphics::Camera>();
    camera.AddComponentWith<flow::qualitysetting>([&](flow::qualitysetting& q) {
        q.mcam = Handle<graphics::Camera>(view);
        q.apino = Handle<ui::Text>(*parts.apino);
    });
    engine.CreateObject("FullScreenOption").AddComponent<flow::FullScreenOption>();
}

// [SECTION] splash and name panel ----------------------------------------------------------

void AddSplash(engine::Engine& engine, const MenuParts& parts) {
    GameObject& splash = engine.CreateObject("splash");
    splash.AddComponent<ui::Canvas>();
    GameObject& loadobj =
        AddPanel(engine, &splash, "loadobj", "splash", kScreen, true, MenuColors::kBackdrop);
    AddText(loadobj, "title", "Meadow", {440, 200, 400, 80});
    ui::Image& bar = AddPicture(loadobj, "loadingBarFiller", "bar", {340, 560, 600, 30});
    // The splash decides what is shown next, so it needs the main, exit and name canvases; all
    // three have to be built before it. The name canvas is already inactive at this point and
    // waits for the splash.
    splash.AddComponentWith<flow::LogoPresetation>([&](flow::LogoPresetation& logo) {
        logo.mainCanvas = Handle<GameObject>(*parts.mainCanvas);
        logo.ExitCanvas = Handle<GameObject>(*parts.ExitCanvas);
        logo.NameCanvas = Handle<GameObject>(*parts.NameCanvas);
        logo.loadobj = Handle<GameObject>(loadobj);
        logo.loadingBarFiller = Handle<ui::Image>(bar);
    });
}

// Only lays out the panel and records it. The PlayerInfo that the OK button calls is added by
// WireNameCanvas, so the two functions belong together.
void AddNameCanvas(engine::Engine& engine, MenuParts& parts) {
    GameObject& panel = AddPanel(engine, nullptr, "NameCanvas", "panel", {390, 200, 500, 300});
    panel.AddComponent<ui::Canvas>();
    AddText(panel, "prompt", "What is your name?", {440, 230, 400, 50});
    // The object is kept apart from its InputField because PlayerInfo takes a handle to the
    // object, not to the component.
    GameObject& field = engine.CreateObject("NameField", &panel.transform());
    field.AddComponent<ui::InputField>().rect = {440, 300, 400, 60};
    AddButton(panel, "AddName", "OK", {540, 400, 200, 60},
              CallOn<flow::PlayerInfo>(panel, [](flow::PlayerInfo& p) { p.AddName(); }));
    panel.SetActive(false);  // the splash opens it
    parts.NameCanvas = &panel;
    parts.NameField = &field;
}

// Puts PlayerInfo on the name canvas itself, where the OK button looks for it. It needs the name
// field, the main canvas and the exit canvas, so it must follow both AddNameCanvas and
// AddExitCanvas.
void WireNameCanvas(const MenuParts& parts) {
    parts.NameCanvas->AddComponentWith<flow::PlayerInfo>([&](flow::PlayerInfo& p) {
        p.NameObject = Handle<GameObject>(*parts.NameField);
        p.MainCanvas = Handle<GameObject>(*parts.mainCanvas);
        p.ExitCanvas = Handle<GameObject>(*parts.ExitCanvas);
    });
}

// [SECTION] the menu -----------------------------------------------------------------------

// The menu music plays on the menu object's own source, which the click sound shares.
GameObject& AddMenuObject(engine::Engine& engine) {
    // Made before the layout because the menu's buttons name this object as the target of their
    // calls. Its mainmenu component is added only by AddMainMenu, once the parts it refers to
    // exist.
    GameObject& holder = engine.CreateObject("mainmenu");
    const audio::Synth synth(engine.log());
    auto& music = holder.AddComponent<audio::AudioSource>(synth.Chime("MenuMusic", 392, 1, 0.2f));
    // The clip is a single chime; without the loop it would sound once and leave the menu silent.
    music.SetLoop(true);
    holder.AddComponent<flow::MusicOnOff>();
    return holder;
}

// The first-run bar covers the menu until it has filled; it shows the menu itself.
void AddMenuLoading(engine::Engine& engine, MenuParts& parts) {
    // Hangs on the main canvas beside the menu, not under it: the menu starts hidden, and a bar
    // inside it would be hidden too.
    GameObject& loading = AddPanel(engine, parts.mainCanvas, "menuLoading", "loading", kScreen,
                                   true, MenuColors::kBackdrop);
    ui::Image& bar = AddPicture(loading, "loadingBarFiller", "bar", {340, 560, 600, 30});
    AddText(loading, "loadingText", "Loading...", {540, 500, 200, 40});
    parts.menuLoading = &loading;
    loading.AddComponentWith<flow::LoadingOnMainMenu>([&](flow::LoadingOnMainMenu& l) {
        l.loadingBarFiller = Handle<ui::Image>(bar);
        // Despite the field's name, this is the menu panel and not the main canvas. The main
        // canvas also holds the bar, whereas the menu panel is the part that starts hidden and has
        // to be shown.
        l.MainCanvas = Handle<GameObject>(*parts.menu);
    });
}

// The settings, reset, mode and reward parts hang on this panel, so it is built before them. It
// starts hidden until the loading bar brings it up.
void AddMenu(engine::Engine& engine, GameObject& holder, MenuParts& parts) {
    GameObject& menu =
        AddPanel(engine, parts.mainCanvas, "menu", "menu", kScreen, false, MenuColors::kBackdrop);
    parts.menu = &menu;
    AddText(menu, "coins", "Coins", {1000, 20, 120, 50});
    // Shared: both the daily reward and mainmenu are given this same text.
    parts.score = &AddText(menu, "score", "0", {1120, 20, 140, 50});
    parts.playbtn = &AddButton(menu, "playbtn", "Play", {520, 300, 240, 60},
                               CallOn<mainmenu>(holder, [](mainmenu& m) { m.PlayLevel(); }))
                         .gameObject();
    // One method serves both ways: true here, and false from the panel's Close button.
    AddButton(menu, "Setting", "Settings", {20, 20, 180, 60},
              CallOn<mainmenu>(holder, [](mainmenu& m) { m.Setting(true); }));
}

// [SECTION] settings and reset -------------------------------------------------------------

void AddSettings(engine::Engine& engine, GameObject& holder, MenuParts& parts) {
    GameObject& panel =
        AddPanel(engine, parts.menu, "Settingpanel", "panel", {340, 110, 600, 500}, false);
    parts.Settingpanel = &panel;
    AddText(panel, "settingsTitle", "Settings", {540, 120, 200, 50});
    GameObject& music = engine.CreateObject("gameMusic", &panel.transform());
    parts.gameMusic = &music.AddComponent<ui::Toggle>(true);  // on until the player says no
    parts.gameMusic->rect = {380, 190, 240, 60};
    AddText(music, "Label", "Music", parts.gameMusic->rect);
    // The toggle reports its new value, but MusicOnOff takes no argument, so the wrapper drops it.
    // mainmenu holds a handle to the toggle and can read the state there.
    parts.gameMusic->onValueChanged.AddListener(
        ui::kNoOwner,
        [call = CallOn<mainmenu>(holder, [](mainmenu& m) { m.MusicOnOff(); })](bool) { call(); });
    parts.soundBtn = &AddButton(panel, "soundBtn", "Sound", {660, 190, 240, 60},
                                CallOn<mainmenu>(holder, [](mainmenu& m) { m.playStopSound(); }));
    // The icon sits on the button's own object, so the handle to the button that mainmenu receives
    // leads to the picture as well. It takes the button's rect in order to cover it exactly.
    parts.soundBtn->gameObject().AddComponent<ui::Image>("unmute").rect = parts.soundBtn->rect;
    AddButton(panel, "ShowManageConsent", "Privacy", {380, 270, 240, 60},
              CallOn<mainmenu>(holder, [](mainmenu& m) { m.ShowManageConsent(); }));
    // The argument tells the two callers apart: 0 from here, 1 from the reset panel's No button.
    AddButton(panel, "restepanelAnimate", "Reset progress", {660, 270, 240, 60},
              CallOn<mainmenu>(holder, [](mainmenu& m) { m.restepanelAnimate(0); }));
    AddText(panel, "qualityLabel", "API level", {380, 350, 240, 50});
    // Shown in the settings but used by qualitysetting on the camera, which AddDevice wires up
    // later.
    parts.apino = &AddText(panel, "apino", "", {660, 350, 240, 50});
    AddText(panel, "fullScreenHint", "F5: full screen", {380, 420, 520, 50});
    AddButton(panel, "Setting_Settingpanel", "Close", {540, 530, 200, 60},
              CallOn<mainmenu>(holder, [](mainmenu& m) { m.Setting(false); }));
}

// Opening is entered on "open" and Closing on "close". Both are bools, which keep their value
// until changed, so setting one means clearing the other; with both true, two transitions would
// qualify at once. No transition leads back to Closed.
std::shared_ptr<const animation::AnimatorController> ResetPanelAnimation() {
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState("Closed", 1.5f, false)
        .AddState("Opening", 1.5f, false)
        .AddState("Closing", 1.5f, false)
        .AddParameter("open", animation::ParameterType::Bool)
        .AddParameter("close", animation::ParameterType::Bool)
        .AddTransition({"", "Opening", {{"open", animation::ConditionMode::If}}})
        .AddTransition({"", "Closing", {{"close", animation::ConditionMode::If}}});
    return controller;
}

// Records the panel and its animator separately, since mainmenu takes a handle to each. The panel
// starts hidden, so it has to be activated before any of its animation can be seen.
void AddResetPanel(engine::Engine& engine, GameObject& holder, MenuParts& parts) {
    GameObject& panel =
        AddPanel(engine, parts.menu, "resetmainpanel", "panel", {390, 210, 500, 300}, false);
    parts.resetmainpanel = &panel;
    parts.resetpanel = &panel.AddComponent<animation::Animator>(ResetPanelAnimation());
    AddText(panel, "resetQuestion", "Delete all progress?", {440, 240, 400, 50});
    AddButton(panel, "Reset", "Yes", {430, 400, 180, 60},
              CallOn<mainmenu>(holder, [](mainmenu& m) { m.Reset(); }));
    AddButton(panel, "restepanelAnimate_resetmainpanel", "No", {670, 400, 180, 60},
              CallOn<mainmenu>(holder, [](mainmenu& m) { m.restepanelAnimate(1); }));
}

// [SECTION] rating row, links and exit -----------------------------------------------------

void AddRatingRow(GameObject& holder, MenuParts& parts) {
    GameObject& menu = *parts.menu;
    AddText(menu, "rateTitle", "Rate us", {450, 480, 380, 40});
    for (int i = 0; i < 5; ++i) {
        // Five stars, 80 apart: star 0 starts at x 450 and star 4 at 450 + 4 * 80 = 770. The last
        // one ends at 830, level with the end of the title above (450 + 380).
        const Rect rect{450 + 80 * static_cast<float>(i), 530, 60, 60};
        // The index is captured by value, because the loop variable is long gone when a star is
        // pressed.
        ui::Button& star =
            AddButton(menu, "StarsSelection" + std::to_string(i), "*", rect,
                      CallOn<mainmenu>(holder, [i](mainmenu& m) { m.StarsSelection(i); }));
        // The lit picture lies over the button's own mark at the same rect. It starts hidden, so
        // the row opens with no star lit.
        ui::Image& lit = AddPicture(star.gameObject(), "stars" + std::to_string(i), "star", rect);
        lit.gameObject().SetActive(false);
        parts.stars[static_cast<std::size_t>(i)] = &lit;
    }
    parts.buttonRateUs = &AddButton(menu, "buttonRateUs", "Rate", {540, 610, 200, 60},
                                    CallOn<mainmenu>(holder, [](mainmenu& m) { m.Rateus(); }))
                              .gameObject();
    // Takes the same place as the Rate button, so the two would overlap if both were shown.
    // mainmenu holds handles to both in order to swap them.
    parts.buttonWriteUs = &AddButton(menu, "buttonWriteUs", "Write to us", {540, 610, 200, 60},
                                     CallOn<mainmenu>(holder, [](mainmenu& m) { m.SendEmail(); }))
                               .gameObject();
    parts.buttonWriteUs->SetActive(false);  // one of the two at a time
    AddButton(menu, "crosspromo", "More games", {1080, 640, 180, 60},
              CallOn<mainmenu>(holder, [](mainmenu& m) { m.crosspromo(); }));
}

void AddExitCanvas(engine::Engine& engine, GameObject& holder, MenuParts& parts) {
    // A canvas of its own, apart from the main one, because the splash and the name panel are each
    // given it separately.
    GameObject& canvas = engine.CreateObject("ExitCanvas");
    canvas.AddComponent<ui::Canvas>();
    parts.ExitCanvas = &canvas;
    GameObject& confirm =
        AddPanel(engine, &canvas, "exitPanel", "panel", {390, 210, 500, 300}, false);
    // Does two things on a press: it tells mainmenu, then opens the confirmation. The panel is
    // opened here because AddMainMenu gives mainmenu no handle to it.
    AddButton(canvas, "Exiitscreen", "Exit", {20, 640, 180, 60},
              [call = CallOn<mainmenu>(holder, [](mainmenu& m) { m.Exiitscreen(); }),
               panel = Handle<GameObject>(confirm)] {
                  call();
                  // Resolved at the press, not at build time, so the result is checked for null
                  // before use.
                  if (GameObject* p = panel.get())
                      p->SetActive(true);
              });
    AddText(confirm, "exitQuestion", "Leave the meadow?", {440, 240, 400, 50});
    AddButton(confirm, "Exit", "Yes", {430, 400, 180, 60},
              CallOn<mainmenu>(holder, [](mainmenu& m) { m.Exit(); }));
    // The counterpart of the Exit button: mainmenu hears of the refusal first, then the panel
    // closes.
    AddButton(confirm, "noexit", "No", {670, 400, 180, 60},
              [call = CallOn<mainmenu>(holder, [](mainmenu& m) { m.noexit(); }),
               panel = Handle<GameObject>(confirm)] {
                  call();
                  if (GameObject* p = panel.get())
                      p->SetActive(false);
              });
}

// [SECTION] mode panel and tutorial offer --------------------------------------------------

void AddMenuTutorialOffer(engine::Engine& engine, MenuParts& parts) {
    // Must run before AddModePanel and AddMainMenu, which both take a handle to this panel.
    GameObject& panel = AddTutorialOffer(engine, *parts.menu);
    parts.tutorialPan = &panel;
    // Tutorial level 0 of career mode: through the loading screen like any chosen level.
    AddButton(panel, "playTutorial", "Tutorial", kTutorialOfferSecondButton, [&engine] {
        // Both values are stored before the load is requested, because the main scene reads "m" as
        // it is built: 1 gives the career frame, while a value other than 1 or 3 gives free mode.
        engine.prefs().SetInt("m", 1);
        engine.prefs().SetInt("Quest", 0);
        engine.LoadScene(std::string(Scenes::kLoading));
    });
}

void AddModePanel(engine::Engine& engine, MenuParts& parts) {
    GameObject& panel =
        AddPanel(engine, parts.menu, "modePanel", "panel", kScreen, false, MenuColors::kBackdrop);
    parts.modePanel = &panel;
    AddText(panel, "modeTitle", "Choose a mode", {440, 80, 400, 60});
    AddModeButtons(panel, panel);
    // This one calls the Modes component on the panel, not mainmenu, and its object name differs
    // from the menu's own "crosspromo" button.
    AddButton(panel, "crosspromo_modePanel", "More games", {1080, 640, 180, 60},
              CallOn<flow::Modes>(panel, [](flow::Modes& m) { m.crosspromo(); }));
    // Added to the panel after the button that calls it, which works because that button names the
    // panel as its target. The tutorial offer must already exist.
    panel.AddComponentWith<flow::Modes>(
        [&](flow::Modes& m) { m.tutorialPan = Handle<GameObject>(*parts.tutorialPan); });
}

// The last step for the menu's own buttons: until this component is on the holder, their calls
// have nothing to reach. It dereferences the parts without checks, so a builder left out of the
// scene would crash here.
void AddMainMenu(GameObject& holder, const MenuParts& parts) {
    holder.AddComponentWith<mainmenu>([&](mainmenu& m) {
        // Keeps the order of the row, so that star i in mainmenu is the picture over the button
        // that passes i.
        for (std::size_t i = 0; i < parts.stars.size(); ++i)
            m.stars[i] = Handle<ui::Image>(*parts.stars[i]);
        m.buttonRateUs = Handle<GameObject>(*parts.buttonRateUs);
        m.buttonWriteUs = Handle<GameObject>(*parts.buttonWriteUs);
        m.Settingpanel = Handle<GameObject>(*parts.Settingpanel);
        m.resetmainpanel = Handle<GameObject>(*parts.resetmainpanel);
        m.resetpanel = Handle<animation::Animator>(*parts.resetpanel);
        m.playbtn = Handle<GameObject>(*parts.playbtn);
        m.modePanel = Handle<GameObject>(*parts.modePanel);
        m.tutorialPan = Handle<GameObject>(*parts.tutorialPan);
        m.gameMusic = Handle<ui::Toggle>(*parts.gameMusic);
        m.soundBtn = Handle<ui::Button>(*parts.soundBtn);
        m.score = Handle<ui::Text>(*parts.score);
        m.sound_touch = audio::Synth(holder.engine().log()).HoofClick("Click");
    });
}

}  // namespace

// Builds the scene in the order in which the parts depend on one another: a function that reads a
// pointer from MenuParts must come after the one that sets it. Check both sides before moving a
// call.
void BuildMainMenuScene(engine::Engine& engine) {
    AddAdLayer(engine);
    // Lives on the stack and is gone when this function returns, so a callback that runs later
    // must not hold a reference to it.
    MenuParts parts;
    GameObject& holder = AddMenuObject(engine);
    GameObject& mainCanvas = engine.CreateObject("mainCanvas");
    mainCanvas.AddComponent<ui::Canvas>();
    parts.mainCanvas = &mainCanvas;
    // First of the layout steps, since the settings, rating row, rewards and panels below all use
    // parts.menu.
    AddMenu(engine, holder, parts);
    AddSettings(engine, holder, parts);
    AddRatingRow(holder, parts);
    AddDailyReward(engine, *parts.menu, *parts.score);
    AddRateUsDialog(engine, *parts.menu);
    // Before the mode panel, whose Modes component needs the offer.
    AddMenuTutorialOffer(engine, parts);
    AddModePanel(engine, parts);
    AddResetPanel(engine, holder, parts);
    AddMenuLoading(engine, parts);  // drawn over the menu
    AddExitCanvas(engine, holder, parts);
    AddTimedReward(engine);
    // After the exit canvas, so that WireNameCanvas finds it set.
    AddNameCanvas(engine, parts);
    WireNameCanvas(parts);
    AddSplash(engine, parts);
    AddDevice(engine, parts);
    // Comes after the settings, rating row, mode panel, tutorial offer and reset panel, because it
    // takes handles from each of them.
    AddMainMenu(holder, parts);
    AddPrivacyPolicy(engine, parts);
    // A tap-to-attack locks the cursor; back in the menu the player gets it again.
    engine.CreateObject("UnlockCursor").AddComponent<extras::UnlockCursor>();
}

}  // namespace content
