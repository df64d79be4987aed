// The customisation scene. Sections:
//   the display model: the horse with its rider, dressed by the previews;
//   the normal interface (real_canv): coin balance, the six shop panels, the video offer and
//   the cross-promotion, with the screen behaviour (gameplay);
//   the options (inapp_play, backmenu, videocoin100), which the shop guidance points at;
//   the two level grids, hidden until play or the outcome's shared flags open one;
//   the first-run tutorial panel the grids open while "T" is 0;
//   the shop guidance overlay (tutcanv), on while "inapt" is 1;
//   the back key: closes an open grid, else goes back to the main menu.
#include <fmt/format.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "HorseFigure.h"
#include "HorseLooks.h"
#include "MenuWidgets.h"
#include "SceneBuilders.h"
#include "SceneMusic.h"
#include "SceneWidgets.h"
#include "Scenes.h"
#include "WorldLook.h"
#include "ads/MediationManager.h"
#include "audio/Synth.h"
#include "engine/Engine.h"
#include "extras/BackKey.h"
#include "flow/CLManager.h"
#include "flow/CLManager1.h"
#include "flow/mode_level.h"
#include "graphics/Camera.h"
#include "horse/gameplay.h"
#include "horse/genral_inapp.h"
#include "horse/rotateHorse.h"
#include "tutorial/Tutorial_inapp.h"
#include "tutorial/Tutorials.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

namespace {

constexpr int kCareerLevels = 14;
constexpr int kRaceLevels = 6;
constexpr int kButtonsPerRow = 7;

// [SECTION] the display model

constexpr float kTurntableSpeed = 20;  // degrees per second

// The horse and its rider at the origin, seen by the scene's camera; the previews dress it.
horse::gameplay& BuildDisplayModel(engine::Engine& engine, engine::GameObject& holder,
                                   DressedHorse& dressed) {
    engine::GameObject& camera = engine.CreateObject("displayCamera");
    camera.transform().SetPosition({4.5f, 2.5f, 4.5f});
    camera.transform().SetEulerAngles({12, -115, 0});
    camera.AddComponent<graphics::Camera>();
    engine::GameObject& model = engine.CreateObject("displayModel");
    model.transform().SetEulerAngles({0, 30, 0});
    const graphics::MaterialRef coat = PlainMaterial("DisplayCoat", {0.45f, 0.28f, 0.16f, 1});
    AttachHorseFigure(model, HorseFigureTemplate(), 1.0f, coat);
    dressed = AddTack(model, coat);
    engine::GameObject& rider = AddChild(model, "displayRider");
    AddRiderClothes(rider, dressed);
    // The model opens in the looks the player chose; the previews change it from there.
    WearSavedLooks(model, dressed);
    // A slow turn, so the player sees the looks from every side.
    model.AddComponent<horse::rotateHorse>().speed = kTurntableSpeed;
    return holder.AddComponentWith<horse::gameplay>([&](horse::gameplay& g) {
        g.horsebodymaterial = dressed.coat;
        g.seat = dressed.saddle;
        g.player_cloth = dressed.outfit;
        g.bandama = dressed.scarf;
        g.hairmr = engine::Handle<graphics::Renderer>(*dressed.mane);
        g.tailmr = engine::Handle<graphics::Renderer>(*dressed.tail);
        // An absent "T" is no reason for the tutorial panel here: the mode screen writes 0
        // whenever the tutorial is still due.
        g.tut = 1;
    });
}

// [SECTION] the normal interface

// What pressing item `index` of a category shows on the display model.
std::function<void(horse::gameplay&)> Preview(const LookCategory& category, int index) {
    const std::string texture = category.items[static_cast<std::size_t>(index)];
    if (category.key == "skin")
        return [texture](horse::gameplay& g) { g.bodytextureset(texture); };
    if (category.key == "seat")
        return [texture](horse::gameplay& g) { g.seatytextureset(texture); };
    if (category.key == "cowboy")
        return [texture](horse::gameplay& g) { g.player_tect(texture); };
    if (category.key == "rumal")
        return [texture](horse::gameplay& g) { g.player_rumal(texture); };
    const graphics::MaterialRef material =
        HorseLooks::Materials(category.key)[static_cast<std::size_t>(index)];
    if (category.key == "hair")
        return [material](horse::gameplay& g) { g.hairtextureset(material); };
    return [material](horse::gameplay& g) { g.Tailcolor(material); };
}

// One category's shop: its title, four item buttons lockchk0 ... lockchk3 with their lock
// icons lock_img1 ... lock_img4, the price and the buy button. An item press inspects the item,
// stores it when it is owned (lockchk and play_on in one press) and previews it.
void BuildShopPanel(engine::GameObject& real, const LookCategory& category, int row,
                    horse::gameplay& screen) {
    const float y = 100 + 86 * static_cast<float>(row);
    engine::GameObject& panel = AddChild(real, category.key);
    AddImage(panel, "background", "panel", {620, y, 640, 80}).color = MenuColors::kPanel;
    AddText(panel, "title", category.title, {630, y + 20, 120, 40});
    ui::Text& price = AddText(panel, "Price_text", "0", {1110, y + 20, 70, 40});
    ui::Button& buy = AddButton(panel, "buybtn", "Buy", {1185, y + 10, 65, 60});
    std::array<engine::GameObject*, horse::genral_inapp::kItems> locks{};
    std::array<ui::Button*, horse::genral_inapp::kItems> items{};
    for (int i = 0; i < horse::genral_inapp::kItems; ++i) {
        const engine::Rect rect{760 + 85 * static_cast<float>(i), y + 5, 75, 70};
        items[static_cast<std::size_t>(i)] =
            &AddButton(panel, fmt::format("lockchk{}", i), std::to_string(i + 1), rect);
        locks[static_cast<std::size_t>(i)] =
            &AddImage(items[static_cast<std::size_t>(i)]->gameObject(),
                      fmt::format("lock_img{}", i + 1), "lock", {rect.x + 45, rect.y, 30, 30})
                 .gameObject();
    }
    auto& shop = panel.AddComponentWith<horse::genral_inapp>([&](horse::genral_inapp& s) {
        s.Price_text = engine::Handle<ui::Text>(price);
        s.Obj_1_Price = category.prices[0];
        s.Obj_2_Price = category.prices[1];
        s.Obj_3_Price = category.prices[2];
        s.Obj_4_Price = category.prices[3];
        s.lock_img1 = engine::Handle<engine::GameObject>(*locks[0]);
        s.lock_img2 = engine::Handle<engine::GameObject>(*locks[1]);
        s.lock_img3 = engine::Handle<engine::GameObject>(*locks[2]);
        s.lock_img4 = engine::Handle<engine::GameObject>(*locks[3]);
        s.obj1 = category.ownership + "1";
        s.obj2 = category.ownership + "2";
        s.obj3 = category.ownership + "3";
        s.obj4 = category.ownership + "4";
        s.buybtn = engine::Handle<engine::GameObject>(buy.gameObject());
        s.slected_obj = category.key;
    });
    const engine::Handle<horse::genral_inapp> target(shop);
    const engine::Handle<horse::gameplay> display(screen);
    buy.onClick.AddListener(ui::kNoOwner, [target] {
        if (horse::genral_inapp* s = target.get())
            s->buy();
    });
    buy.gameObject().SetActive(false);  // until a locked item is inspected
    for (int i = 0; i < horse::genral_inapp::kItems; ++i) {
        items[static_cast<std::size_t>(i)]->onClick.AddListener(
            ui::kNoOwner, [target, display, i, preview = Preview(category, i)] {
                if (horse::genral_inapp* s = target.get()) {
                    s->lockchk(i);
                    s->play_on();
                }
                if (horse::gameplay* g = display.get())
                    preview(*g);
            });
    }
}

// The offer when coins are short: a rewarded video for 100 coins.
engine::GameObject& BuildVideoOffer(engine::GameObject& real, horse::gameplay& screen) {
    engine::GameObject& offer = AddChild(real, "watchvideo", false);
    AddImage(offer, "background", "panel", {390, 220, 500, 260}).color = MenuColors::kPanel;
    AddText(offer, "offerText", "Not enough coins: watch a video for 100 coins?",
            {410, 250, 460, 60});
    const engine::Handle<horse::gameplay> display(screen);
    const engine::Handle<engine::GameObject> panel(offer);
    AddButton(offer, "videocoin100_watchvideo", "Watch", {430, 390, 180, 60}, [display, panel] {
        if (horse::gameplay* g = display.get())
            g->videocoin100();
        if (engine::GameObject* p = panel.get())
            p->SetActive(false);
    });
    AddButton(offer, "close_watchvideo", "Close", {670, 390, 180, 60}, [panel] {
        if (engine::GameObject* p = panel.get())
            p->SetActive(false);
    });
    return offer;
}

ui::Canvas& BuildNormalInterface(engine::Engine& engine, horse::gameplay& screen) {
    engine::GameObject& real = AddCanvas(engine, "real_canv");
    AddImage(real, "coins", "coin", {20, 20, 60, 60});
    ui::Text& score = AddText(real, "score", "0", {90, 20, 200, 60});
    const auto& categories = HorseLooks::Categories();
    for (std::size_t row = 0; row < categories.size(); ++row)
        BuildShopPanel(real, categories[row], static_cast<int>(row), screen);
    const engine::Handle<horse::gameplay> display(screen);
    AddButton(real, "crosspromo", "More games", {20, 520, 180, 60}, [display] {
        if (horse::gameplay* g = display.get())
            g->crosspromo();
    });
    engine::GameObject& offer = BuildVideoOffer(real, screen);
    screen.score = engine::Handle<ui::Text>(score);
    screen.watchvideo = engine::Handle<engine::GameObject>(offer);
    screen.maincanvas = engine::Handle<ui::Canvas>(*real.GetComponent<ui::Canvas>());
    return *real.GetComponent<ui::Canvas>();
}

// The options in the order of the guidance's list: positions 0 and 2 respond during it.
std::vector<engine::Handle<ui::Button>> BuildOptions(engine::Engine& engine,
                                                     flow::mode_level& grids,
                                                     horse::gameplay& screen) {
    engine::GameObject& options = AddCanvas(engine, "options");
    const engine::Handle<horse::gameplay> display(screen);
    ui::Button& play = AddButton(options, "inapp_play", "Play", {1040, 640, 220, 70});
    play.onClick.AddListener(ui::kNoOwner,
                             [switcher = engine::Handle<flow::mode_level>(grids), display] {
                                 if (flow::mode_level* s = switcher.get())
                                     s->inapp_play();
                                 if (horse::gameplay* g = display.get())
                                     g->play_inapp();
                             });
    ui::Button& back = AddButton(options, "backmenu", "Back", {20, 640, 160, 70});
    back.onClick.AddListener(ui::kNoOwner, [display] {
        if (horse::gameplay* g = display.get())
            g->backmenu();
    });
    ui::Button& video = AddButton(options, "videocoin100", "+100", {300, 20, 160, 60});
    video.onClick.AddListener(ui::kNoOwner, [display] {
        if (horse::gameplay* g = display.get())
            g->videocoin100();
    });
    return {engine::Handle<ui::Button>(play), engine::Handle<ui::Button>(back),
            engine::Handle<ui::Button>(video)};
}

engine::Rect LevelButtonRect(int level) {
    const int column = level % kButtonsPerRow;
    const int row = level / kButtonsPerRow;
    return {180.0f + 135.0f * static_cast<float>(column), 200.0f + 150.0f * static_cast<float>(row),
            110, 110};
}

std::vector<std::string> Icons(std::string_view stem, int count) {
    std::vector<std::string> icons;
    for (int i = 1; i <= count; ++i)
        icons.push_back(fmt::format("{}{}", stem, i));
    return icons;
}

// One grid panel: a container of `levels` buttons named `buttonStem`0, 1, ..., each calling
// the grid's setLevel with its own number. Hidden until it is opened.
template <typename Grid>
engine::GameObject& BuildGrid(engine::Engine& engine, std::string name, std::string title,
                              std::string_view buttonStem, std::string_view iconStem, int levels,
                              engine::GameObject& tutorialPan) {
    engine::GameObject& panel = AddCanvas(engine, std::move(name));
    AddImage(panel, "background", "panel", {140, 100, 1000, 520});
    AddText(panel, "title", std::move(title), {440, 110, 400, 60});
    engine::GameObject& container = AddChild(panel, "container");
    Grid& grid = panel.AddComponentWith<Grid>([&](Grid& g) {
        g.levelIcons = Icons(iconStem, levels - 1);
        g.container = engine::Handle<engine::GameObject>(container);
        g.tutorialPan = engine::Handle<engine::GameObject>(tutorialPan);
        g.lockImage = "lock";
        g.tutorial = "tutorial";
    });
    for (int level = 0; level < levels; ++level) {
        const engine::Rect rect = LevelButtonRect(level);
        ui::Button& button = AddButton(container, fmt::format("{}{}", buttonStem, level),
                                       std::to_string(level), rect);
        button.gameObject().AddComponent<ui::Image>("level").rect = rect;
        button.onClick.AddListener(ui::kNoOwner, [level, g = engine::Handle<Grid>(grid)] {
            if (Grid* target = g.get())
                target->setLevel(level);
        });
    }
    panel.SetActive(false);
    return panel;
}

engine::GameObject& BuildTutorialPanel(engine::Engine& engine) {
    engine::GameObject& panel = AddCanvas(engine, "tutorialPan");
    ui::Image& image = AddImage(panel, "tutorialPanel", "tutorial", {340, 160, 600, 400});
    AddText(panel, "tutorialText", "Learn to ride in the tutorial level", {340, 180, 600, 60});
    ui::Button& skip = AddButton(panel, "tutorialskip", "Skip", {540, 460, 200, 70});
    auto& tutorials = panel.AddComponentWith<tutorial::Tutorials>(
        [&](tutorial::Tutorials& t) { t.tutorialPanel = engine::Handle<ui::Image>(image); });
    skip.onClick.AddListener(ui::kNoOwner, [t = engine::Handle<tutorial::Tutorials>(tutorials)] {
        if (tutorial::Tutorials* panelTutorial = t.get())
            panelTutorial->tutorialskip();
    });
    panel.SetActive(false);
    return panel;
}

void BuildGuidance(engine::Engine& engine, ui::Canvas& normal,
                   std::vector<engine::Handle<ui::Button>> options) {
    engine::GameObject& overlay = AddCanvas(engine, "tutcanv");
    AddText(overlay, "guidance", "Dress your horse in the shop, then press Play",
            {340, 300, 600, 60});
    ui::Button& close = AddButton(overlay, "tutorialoff", "OK", {560, 380, 160, 70});
    engine::GameObject& holder = engine.CreateObject("Tutorial_inapp");
    auto& guidance =
        holder.AddComponentWith<tutorial::Tutorial_inapp>([&](tutorial::Tutorial_inapp& t) {
            t.alloptions = std::move(options);
            t.real_canv = engine::Handle<ui::Canvas>(normal);
            t.tutcanv = engine::Handle<ui::Canvas>(*overlay.GetComponent<ui::Canvas>());
        });
    close.onClick.AddListener(ui::kNoOwner,
                              [t = engine::Handle<tutorial::Tutorial_inapp>(guidance)] {
                                  if (tutorial::Tutorial_inapp* g = t.get())
                                      g->tutorialoff();
                              });
}

}  // namespace

void BuildInAppPurchaseScene(engine::Engine& engine) {
    // The shop's music: a brighter chime than the menu's.
    AddSceneMusic(engine, audio::Synth(engine.log()).Chime("ShopMusic", 523, 1, 0.15f));
    engine::GameObject& tutorialPan = BuildTutorialPanel(engine);
    DressedHorse dressed;
    engine::GameObject& holder = engine.CreateObject("gameplay");
    horse::gameplay& screen = BuildDisplayModel(engine, holder, dressed);
    screen.tutorialPan = engine::Handle<engine::GameObject>(tutorialPan);
    ui::Canvas& normal = BuildNormalInterface(engine, screen);
    engine::GameObject& career =
        BuildGrid<flow::CLManager>(engine, "carrer_levelselection", "Career", "CareerLevel",
                                   "career", kCareerLevels, tutorialPan);
    engine::GameObject& race = BuildGrid<flow::CLManager1>(
        engine, "racing_levelselection", "Race", "RaceLevel", "race", kRaceLevels, tutorialPan);
    engine::GameObject& switcher = engine.CreateObject("mode_level");
    auto& grids = switcher.AddComponentWith<flow::mode_level>([&](flow::mode_level& m) {
        m.carrer_levelselection = engine::Handle<engine::GameObject>(career);
        m.racing_levelselection = engine::Handle<engine::GameObject>(race);
    });
    BuildGuidance(engine, normal, BuildOptions(engine, grids, screen));
    // Back from an open grid returns to the customisation screen; from there, to the menu.
    switcher.AddComponentWith<extras::BackKey>([&](extras::BackKey& b) {
        b.action = [&engine, c = engine::Handle<engine::GameObject>(career),
                    r = engine::Handle<engine::GameObject>(race)] {
            const bool gridOpen = (c && c->activeSelf()) || (r && r->activeSelf());
            if (!gridOpen) {
                engine.LoadScene(std::string(Scenes::kMainMenu));
                return;
            }
            c->SetActive(false);
            r->SetActive(false);
        };
    });
}

}  // namespace content
