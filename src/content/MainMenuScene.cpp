// The main menu, where the application starts: the splash and the name panel of a run's first
// visit, the first-run loading bar, then the menu with its settings, reset, rating row,
// cross-promotion, exit confirmation, the mode panel and the tutorial offer, the daily and
// timed rewards and the rate-us dialog. The ad layer's two singletons live here and survive
// every later scene load, and so does the timed reward.
//
// Every helper makes its own objects; what a behaviour refers to elsewhere in the scene is
// named by path and set once the whole scene exists (SceneBuild).
//
// [SECTION] button rows
// [SECTION] ad layer and device
// [SECTION] splash and name panel
// [SECTION] the menu
// [SECTION] settings and reset
// [SECTION] rating row, links and exit
// [SECTION] rewards and the rate-us dialog (MenuRewards.cpp)
// [SECTION] mode panel and tutorial offer
#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>

#include "HorsePicture.h"
#include "MenuRewards.h"
#include "ModeChoice.h"
#include "SceneBuild.h"
#include "SceneBuilders.h"
#include "SceneWidgets.h"
#include "ads/CheckInternet.h"
#include "ads/ManageConsent.h"
#include "ads/MediationManager.h"
#include "ads/NoNativeBanner.h"
#include "ads/PrivacyPolicy.h"
#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
#include "extras/UnlockCursor.h"
#include "flow/FullScreenOption.h"
#include "flow/LoadingOnMainMenu.h"
#include "flow/LogoPresetation.h"
#include "flow/ModeEntry.h"
#include "flow/Modes.h"
#include "flow/MusicOnOff.h"
#include "flow/PlayerInfo.h"
#include "flow/mainmenu.h"
#include "flow/qualitysetting.h"
#include "game/Mode.h"
#include "game/PrefKeys.h"
#include "game/Scenes.h"
#include "game/SetShown.h"
#include "graphics/Camera.h"
#include "tutorial/Tutorials.h"
#include "ui/Canvas.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Rect;
using flow::mainmenu;

constexpr Rect kLoadingBar{.x = 340, .y = 560, .width = 600, .height = 30};
constexpr Rect kConfirmPanel{.x = 390, .y = 210, .width = 500, .height = 300};
constexpr Rect kConfirmYes{.x = 430, .y = 400, .width = 180, .height = 60};
constexpr Rect kConfirmNo{.x = 670, .y = 400, .width = 180, .height = 60};
constexpr int kRatingStars = 5;
constexpr Rect kGameTitle{.x = 390, .y = 70, .width = 500, .height = 110};
constexpr Rect kMenuHorse{.x = 830, .y = 250, .width = 340, .height = 250};

// [SECTION] button rows --------------------------------------------------------------------

// A button of the menu: what a press asks of the menu's behaviour.
struct MenuButton {
    std::string_view name;
    std::string_view label;
    Rect rect;
    void (*press)(mainmenu&);
    std::string_view sprite;  // an icon of its own at the button's left end, when given
    bool active = true;
};

// A text of the menu's panels.
struct MenuText {
    std::string_view name;
    std::string_view text;
    Rect rect;
};

ui::Button& AddMenuButton(SceneBuild& build, GameObject& parent, const MenuButton& row) {
    ui::Button& button = AddButton(parent, std::string(row.name), std::string(row.label), row.rect);
    if (!row.sprite.empty()) {
        // An icon at the button's left end, clear of its centred label.
        const float side = row.rect.height - 12;
        button.gameObject().AddComponentWith<ui::Image>(
            [&](ui::Image& i) {
                i.rect = {.x = row.rect.x + 10, .y = row.rect.y + 6, .width = side, .height = side};
            },
            std::string(row.sprite));
    }
    build.OnClick<mainmenu>(button, "mainmenu", row.press);
    if (!row.active)
        button.gameObject().SetActive(false);
    return button;
}

void AddMenuButtons(SceneBuild& build, GameObject& parent, std::span<const MenuButton> rows) {
    for (const MenuButton& row : rows)
        AddMenuButton(build, parent, row);
}

void AddMenuTexts(GameObject& parent, std::span<const MenuText> rows) {
    for (const MenuText& row : rows)
        AddText(parent, std::string(row.name), std::string(row.text), row.rect);
}

// [SECTION] ad layer and device ------------------------------------------------------------

void AddAdLayer(engine::Engine& engine) {
    engine.CreateObject("MediationManager").AddComponent<ads::MediationManager>();
    engine.CreateObject("ManageConsent").AddComponent<ads::ManageConsent>();
    engine.CreateObject("CheckInternet").AddComponent<ads::CheckInternet>();
}

// Over everything until the policy is accepted once; it starts the consent flow either way.
void AddPrivacyPolicy(SceneBuild& build) {
    GameObject& canvas = AddCanvas(build.engine(), "PrivacyPolicy");
    GameObject& panel = AddPanel(
        build.engine(), &canvas,
        {.name = "privacyPanel", .rect = {.x = 290, .y = 160, .width = 700, .height = 400}});
    AddText(panel, "privacyText", "We use your data to show ads. Read our privacy policy.",
            {.x = 320, .y = 200, .width = 640, .height = 120});
    build.OnClick(AddButton(panel, "AcceptPolicy", "Accept",
                            {.x = 430, .y = 440, .width = 180, .height = 60}),
                  "PrivacyPolicy", &ads::PrivacyPolicy::AcceptPolicy);
    build.OnClick(AddButton(panel, "Exit_PrivacyPolicy", "Exit",
                            {.x = 670, .y = 440, .width = 180, .height = 60}),
                  "PrivacyPolicy", &ads::PrivacyPolicy::Exit);
    canvas.AddComponentWith<ads::PrivacyPolicy>([&](ads::PrivacyPolicy& p) {
        build.Link(p, "LoadingCanvas", p.LoadingCanvas, "mainCanvas/menuLoading");
    });
}

void AddDevice(SceneBuild& build) {
    GameObject& camera = build.engine().CreateObject("Main Camera");
    camera.AddComponent<graphics::Camera>();
    camera.AddComponentWith<flow::qualitysetting>([&](flow::qualitysetting& q) {
        build.Link(q, "mcam", q.mcam, "Main Camera");
        build.Link(q, "apino", q.apino, "Settingpanel/apino");
    });
    build.engine().CreateObject("FullScreenOption").AddComponent<flow::FullScreenOption>();
}

// [SECTION] splash and name panel ----------------------------------------------------------

void AddSplash(SceneBuild& build) {
    GameObject& splash = AddCanvas(build.engine(), "splash");
    GameObject& loadobj = AddPanel(build.engine(), &splash,
                                   {.name = "loadobj",
                                    .rect = kWholeScreen,
                                    .sprite = "splash",
                                    .color = MenuColors::kBackdrop});
    AddText(loadobj, "title", "Meadow", {.x = 440, .y = 200, .width = 400, .height = 80});
    AddPicture(loadobj, "loadingBarFiller", "bar", kLoadingBar);
    splash.AddComponentWith<flow::LogoPresetation>([&](flow::LogoPresetation& logo) {
        build.Link(logo, "mainCanvas", logo.mainCanvas, "mainCanvas");
        build.Link(logo, "ExitCanvas", logo.ExitCanvas, "ExitCanvas");
        build.Link(logo, "NameCanvas", logo.NameCanvas, "NameCanvas");
        build.Link(logo, "loadobj", logo.loadobj, "splash/loadobj");
        build.Link(logo, "loadingBarFiller", logo.loadingBarFiller, "loadobj/loadingBarFiller");
    });
}

void AddNameCanvas(SceneBuild& build) {
    GameObject& panel =
        AddPanel(build.engine(), nullptr,
                 {.name = "NameCanvas", .rect = {.x = 390, .y = 200, .width = 500, .height = 300}});
    panel.AddComponent<ui::Canvas>();
    AddText(panel, "prompt", "What is your name?",
            {.x = 440, .y = 230, .width = 400, .height = 50});
    AddChild(panel, "NameField").AddComponentWith<ui::InputField>([](ui::InputField& f) {
        f.rect = {.x = 440, .y = 300, .width = 400, .height = 60};
    });
    build.OnClick(
        AddButton(panel, "AddName", "OK", {.x = 540, .y = 400, .width = 200, .height = 60}),
        "NameCanvas", &flow::PlayerInfo::AddName);
    panel.SetActive(false);  // the splash opens it
    panel.AddComponentWith<flow::PlayerInfo>([&](flow::PlayerInfo& p) {
        build.Link(p, "NameObject", p.NameObject, "NameCanvas/NameField");
        build.Link(p, "MainCanvas", p.MainCanvas, "mainCanvas");
        build.Link(p, "ExitCanvas", p.ExitCanvas, "ExitCanvas");
    });
}

// [SECTION] the menu -----------------------------------------------------------------------

// The menu music plays on the menu object's own source, which the click sound shares.
void AddMenuObject(SceneBuild& build) {
    GameObject& holder = build.engine().CreateObject("mainmenu");
    const audio::Synth synth(build.engine().log());
    holder.AddComponentWith<audio::AudioSource>(
        [](audio::AudioSource& music) { music.SetLoop(true); },
        synth.Chime("MenuMusic", 392, 1, 0.2f));
    holder.AddComponent<flow::MusicOnOff>();
    // The daily reward, the rating and the coin row sit where the native-style banner would.
    holder.AddComponent<ads::NoNativeBanner>();
    holder.AddComponentWith<mainmenu>([&](mainmenu& m) {
        for (int i = 0; i < kRatingStars; ++i) {
            build.Link(m, fmt::format("stars[{}]", i), m.stars[static_cast<std::size_t>(i)],
                       fmt::format("StarsSelection{}/stars{}", i, i));
        }
        build.Link(m, "buttonRateUs", m.buttonRateUs, "menu/buttonRateUs");
        build.Link(m, "buttonWriteUs", m.buttonWriteUs, "menu/buttonWriteUs");
        build.Link(m, "Settingpanel", m.Settingpanel, "menu/Settingpanel");
        build.Link(m, "resetmainpanel", m.resetmainpanel, "menu/resetmainpanel");
        build.Link(m, "resetpanel", m.resetpanel, "menu/resetmainpanel");
        build.Link(m, "playbtn", m.playbtn, "menu/playbtn");
        build.Link(m, "modePanel", m.modePanel, "menu/modePanel");
        build.Link(m, "tutorialPan", m.tutorialPan, "menu/tutorialPan");
        build.Link(m, "gameMusic", m.gameMusic, "Settingpanel/gameMusic");
        build.Link(m, "soundBtn", m.soundBtn, "Settingpanel/soundBtn");
        build.Link(m, "score", m.score, "menu/score");
        m.sound_touch = synth.HoofClick("Click");
    });
}

// The first-run bar covers the menu until it has filled; it shows the menu itself.
void AddMenuLoading(SceneBuild& build, GameObject& mainCanvas) {
    GameObject& loading = AddPanel(build.engine(), &mainCanvas,
                                   {.name = "menuLoading",
                                    .rect = kWholeScreen,
                                    .sprite = "loading",
                                    .color = MenuColors::kBackdrop});
    AddPicture(loading, "loadingBarFiller", "bar", kLoadingBar);
    AddText(loading, "loadingText", "Loading...", {.x = 540, .y = 500, .width = 200, .height = 40});
    loading.AddComponentWith<flow::LoadingOnMainMenu>([&](flow::LoadingOnMainMenu& l) {
        build.Link(l, "loadingBarFiller", l.loadingBarFiller, "menuLoading/loadingBarFiller");
        build.Link(l, "MainCanvas", l.MainCanvas, "mainCanvas/menu");
    });
}

constexpr MenuText kMenuTexts[] = {
    {.name = "coins", .text = "Coins", .rect = {.x = 1000, .y = 20, .width = 120, .height = 50}},
    {.name = "score", .text = "0", .rect = {.x = 1120, .y = 20, .width = 140, .height = 50}},
};

constexpr MenuButton kMenuButtons[] = {
    {.name = "playbtn",
     .label = "Play",
     .rect = {.x = 520, .y = 300, .width = 240, .height = 60},
     .press = [](mainmenu& m) { m.PlayLevel(); }},
    {.name = "Setting",
     .label = "Settings",
     .rect = {.x = 20, .y = 20, .width = 180, .height = 60},
     .press = [](mainmenu& m) { m.Setting(true); }},
};

GameObject& AddMenu(SceneBuild& build, GameObject& mainCanvas) {
    GameObject& menu = AddPanel(build.engine(), &mainCanvas,
                                {.name = "menu",
                                 .rect = kWholeScreen,
                                 .active = false,
                                 .sprite = "menu",
                                 .color = MenuColors::kBackdrop});
    AddMenuTexts(menu, kMenuTexts);
    AddImage(menu, "coinIcon", "coin", {.x = 960, .y = 25, .width = 40, .height = 40});
    // The game's name over the menu, below the top banner's place, and the player's horse.
    AddGameTitle(menu, kGameTitle);
    AddHorsePicture(menu, "menuHorse", kMenuHorse, build.engine().prefs());
    AddMenuButtons(build, menu, kMenuButtons);
    return menu;
}

// [SECTION] settings and reset -------------------------------------------------------------

constexpr MenuButton kSettingsButtons[] = {
    {.name = "soundBtn",
     .label = "Sound",
     .rect = {.x = 660, .y = 190, .width = 240, .height = 60},
     .press = [](mainmenu& m) { m.playStopSound(); },
     .sprite = "unmute"},
    {.name = "ShowManageConsent",
     .label = "Privacy",
     .rect = {.x = 380, .y = 270, .width = 240, .height = 60},
     .press = [](mainmenu& m) { m.ShowManageConsent(); }},
    {.name = "restepanelAnimate",
     .label = "Reset progress",
     .rect = {.x = 660, .y = 270, .width = 240, .height = 60},
     .press = [](mainmenu& m) { m.restepanelAnimate(0); }},
};

constexpr MenuText kSettingsTexts[] = {
    {.name = "qualityLabel",
     .text = "API level",
     .rect = {.x = 380, .y = 350, .width = 240, .height = 50}},
    {.name = "apino", .text = "", .rect = {.x = 660, .y = 350, .width = 240, .height = 50}},
    {.name = "fullScreenHint",
     .text = "F5: full screen",
     .rect = {.x = 380, .y = 420, .width = 520, .height = 50}},
};

constexpr MenuButton kSettingsClose{.name = "Setting_Settingpanel",
                                    .label = "Close",
                                    .rect = {.x = 540, .y = 530, .width = 200, .height = 60},
                                    .press = [](mainmenu& m) { m.Setting(false); }};

void AddSettings(SceneBuild& build, GameObject& menu) {
    GameObject& panel = AddPanel(build.engine(), &menu,
                                 {.name = "Settingpanel",
                                  .rect = {.x = 340, .y = 110, .width = 600, .height = 500},
                                  .active = false});
    AddText(panel, "settingsTitle", "Settings", {.x = 540, .y = 120, .width = 200, .height = 50});
    constexpr Rect kMusicRect{.x = 380, .y = 190, .width = 240, .height = 60};
    GameObject& music = AddChild(panel, "gameMusic");
    // On until the player says no.
    ui::Toggle& toggle =
        music.AddComponentWith<ui::Toggle>([&](ui::Toggle& t) { t.rect = kMusicRect; }, true);
    AddText(music, "Label", "Music", kMusicRect);
    build.Then<mainmenu>(SceneBuild::Describe(toggle), "onValueChanged", "mainmenu",
                         [toggle = engine::Handle<ui::Toggle>(toggle)](mainmenu& m) {
                             if (ui::Toggle* t = toggle.get()) {
                                 t->onValueChanged.AddListener(
                                     m, [menu = engine::Handle<mainmenu>(m)](bool) {
                                         if (mainmenu* owner = menu.get())
                                             owner->MusicOnOff();
                                     });
                             }
                         });
    AddMenuButtons(build, panel, kSettingsButtons);
    AddMenuTexts(panel, kSettingsTexts);
    AddMenuButton(build, panel, kSettingsClose);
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

constexpr MenuButton kResetButtons[] = {
    {.name = "Reset", .label = "Yes", .rect = kConfirmYes, .press = [](mainmenu& m) { m.Reset(); }},
    {.name = "restepanelAnimate_resetmainpanel",
     .label = "No",
     .rect = kConfirmNo,
     .press = [](mainmenu& m) { m.restepanelAnimate(1); }},
};

void AddResetPanel(SceneBuild& build, GameObject& menu) {
    GameObject& panel = AddPanel(
        build.engine(), &menu, {.name = "resetmainpanel", .rect = kConfirmPanel, .active = false});
    panel.AddComponent<animation::Animator>(ResetPanelAnimation());
    AddText(panel, "resetQuestion", "Delete all progress?",
            {.x = 440, .y = 240, .width = 400, .height = 50});
    AddMenuButtons(build, panel, kResetButtons);
}

// [SECTION] rating row, links and exit -----------------------------------------------------

constexpr MenuButton kRatingButtons[] = {
    {.name = "buttonRateUs",
     .label = "Rate",
     .rect = {.x = 540, .y = 610, .width = 200, .height = 60},
     .press = [](mainmenu& m) { m.Rateus(); }},
    // One of the two at a time.
    {.name = "buttonWriteUs",
     .label = "Write to us",
     .rect = {.x = 540, .y = 610, .width = 200, .height = 60},
     .press = [](mainmenu& m) { m.SendEmail(); },
     .active = false},
    {.name = "crosspromo",
     .label = "More games",
     .rect = {.x = 1080, .y = 640, .width = 180, .height = 60},
     .press = [](mainmenu& m) { m.crosspromo(); }},
};

void AddRatingRow(SceneBuild& build, GameObject& menu) {
    AddText(menu, "rateTitle", "Rate us", {.x = 450, .y = 480, .width = 380, .height = 40});
    for (int i = 0; i < kRatingStars; ++i) {
        const Rect rect{.x = 450 + 80 * static_cast<float>(i), .y = 530, .width = 60, .height = 60};
        ui::Button& star = AddStarButton(menu, fmt::format("StarsSelection{}", i), rect);
        build.OnClick<mainmenu>(star, "mainmenu", [i](mainmenu& m) { m.StarsSelection(i); });
        AddPicture(star.gameObject(), fmt::format("stars{}", i), "star", rect, MenuColors::kLit)
            .gameObject()
            .SetActive(false);
    }
    AddMenuButtons(build, menu, kRatingButtons);
}

void AddExitCanvas(SceneBuild& build) {
    GameObject& canvas = AddCanvas(build.engine(), "ExitCanvas");
    GameObject& confirm = AddPanel(build.engine(), &canvas,
                                   {.name = "exitPanel", .rect = kConfirmPanel, .active = false});
    const engine::Handle<GameObject> panel(confirm);
    build.OnClick<mainmenu>(
        AddButton(canvas, "Exiitscreen", "Exit", {.x = 20, .y = 640, .width = 180, .height = 60}),
        "mainmenu", [panel](mainmenu& m) {
            m.Exiitscreen();
            game::SetShown(panel, true);
        });
    AddText(confirm, "exitQuestion", "Leave the meadow?",
            {.x = 440, .y = 240, .width = 400, .height = 50});
    build.OnClick(AddButton(confirm, "Exit", "Yes", kConfirmYes), "mainmenu", &mainmenu::Exit);
    build.OnClick<mainmenu>(AddButton(confirm, "noexit", "No", kConfirmNo), "mainmenu",
                            [panel](mainmenu& m) {
                                m.noexit();
                                game::SetShown(panel, false);
                            });
}

// [SECTION] mode panel and tutorial offer --------------------------------------------------

void AddMenuTutorialOffer(SceneBuild& build, GameObject& menu) {
    GameObject& panel = AddTutorialOffer(build, menu);
    // Tutorial level 0 of career mode: through the loading screen like any chosen level.
    build.OnClick<tutorial::Tutorials>(
        AddButton(panel, "playTutorial", "Tutorial", kTutorialOfferSecondButton), "tutorialPan",
        [](tutorial::Tutorials& t) {
            flow::EnterMode(t.prefs(), game::Mode::Career);
            t.prefs().SetInt(game::Keys::Quest, 0);
            t.engine().LoadScene(std::string(game::Scenes::kLoading));
        },
        &panel);
}

void AddModePanel(SceneBuild& build, GameObject& menu) {
    GameObject& panel = AddPanel(build.engine(), &menu,
                                 {.name = "modePanel",
                                  .rect = kWholeScreen,
                                  .active = false,
                                  .sprite = "panel",
                                  .color = MenuColors::kBackdrop});
    AddText(panel, "modeTitle", "Choose a mode", {.x = 440, .y = 80, .width = 400, .height = 60});
    AddModeButtons(build, panel, "menu/modePanel");
    build.OnClick(AddButton(panel, "crosspromo_modePanel", "More games",
                            {.x = 1080, .y = 640, .width = 180, .height = 60}),
                  "menu/modePanel", &flow::Modes::crosspromo);
    panel.AddComponentWith<flow::Modes>([&](flow::Modes& m) {
        LinkVideoOffer(build, m, "menu/modePanel");
        build.Link(m, "tutorialPan", m.tutorialPan, "menu/tutorialPan");
    });
}

}  // namespace

void BuildMainMenuScene(engine::Engine& engine) {
    SceneBuild build(engine, game::Scenes::kMainMenu);
    AddAdLayer(engine);
    AddMenuObject(build);
    GameObject& mainCanvas = AddCanvas(engine, "mainCanvas");
    GameObject& menu = AddMenu(build, mainCanvas);
    // What the menu always shows first, then the panels that open over it, each drawn above
    // and taking the presses meant for what lies behind it.
    AddRatingRow(build, menu);
    AddMenuTutorialOffer(build, menu);
    AddSettings(build, menu);
    AddDailyReward(build, menu);
    AddRateUsDialog(build, menu);
    AddModePanel(build, menu);
    AddResetPanel(build, menu);
    AddMenuLoading(build, mainCanvas);  // drawn over the menu
    AddExitCanvas(build);
    AddTimedReward(build);
    AddNameCanvas(build);
    AddSplash(build);
    AddDevice(build);
    AddPrivacyPolicy(build);
    // A tap-to-attack locks the cursor; back in the menu the player gets it again.
    engine.CreateObject("UnlockCursor").AddComponent<extras::UnlockCursor>();
    build.Wire();
}

}  // namespace content
