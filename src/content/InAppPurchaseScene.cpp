// The customisation scene. Sections:
//   the display model: the horse with its rider, dressed by the previews, and the screen
//   behaviour (gameplay) that holds its looks;
//   the normal interface (real_canv): coin balance, the six shop panels, the video offer and
//   the cross-promotion;
//   the options (inapp_play, backmenu, videocoin100), which the shop guidance points at;
//   the two level grids, hidden until play or the outcome's shared flags open one, and the
//   back key: closes an open grid, else goes back to the main menu;
//   the first-run tutorial panel the grids open while "T" is 0, and the shop guidance overlay
//   (tutcanv), on while "inapt" is 1.
// Each section makes its own objects; what it refers to in another is named by path and set
// once the whole scene exists (SceneBuild).
#include <fmt/format.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "HorseFigure.h"
#include "HorseLooks.h"
#include "MeshShape.h"
#include "NoVideoLine.h"
#include "SceneBuild.h"
#include "SceneBuilders.h"
#include "SceneMusic.h"
#include "SceneWidgets.h"
#include "WorldLook.h"
#include "ads/MediationManager.h"
#include "ads/NoNativeBanner.h"
#include "audio/Synth.h"
#include "engine/Engine.h"
#include "extras/BackKey.h"
#include "flow/CLManager.h"
#include "flow/CLManager1.h"
#include "flow/mode_level.h"
#include "game/Levels.h"
#include "game/PrefKeys.h"
#include "game/Scenes.h"
#include "game/SetShown.h"
#include "graphics/Camera.h"
#include "graphics/Primitives.h"
#include "graphics/RenderSettings.h"
#include "horse/ShopMarks.h"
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

using game::Keys;

constexpr int kButtonsPerRow = 7;

// [SECTION] the display model

constexpr float kTurntableSpeed = 20;  // degrees per second
constexpr engine::Color kStageAmbient{0.42f, 0.40f, 0.38f, 1};
constexpr engine::Color kStageBackdrop{0.16f, 0.22f, 0.36f, 1};

// The round stage the model turns on, and the light of a studio: a warm pool on the boards, a
// brighter ambient than the outdoors, and a dusk-blue backdrop behind.
void BuildStage(engine::Engine& engine) {
    engine::GameObject& stage = engine.CreateObject("stage");
    AddShapeChild(stage, "Boards", {0, -0.15f, 0}, graphics::Primitives::Cylinder(1.7f, 0.3f, 48),
                  PlainMaterial("StageBoards", {0.55f, 0.36f, 0.20f, 1}));
    AddShapeChild(stage, "Rim", {0, -0.2f, 0}, graphics::Primitives::Cylinder(1.82f, 0.3f, 48),
                  PlainMaterial("StageRim", {0.85f, 0.66f, 0.28f, 1}));
    AddShapeChild(stage, "LightPool", {0, 0.005f, 0},
                  graphics::Primitives::Cylinder(1.2f, 0.01f, 48),
                  PlainMaterial("StageLight", {0.82f, 0.70f, 0.48f, 1}));
    if (auto* settings = engine.TryGet<graphics::RenderSettings>())
        settings->SetAmbientLight(kStageAmbient);
}

// The horse and its rider at the origin, seen by the scene's camera; the previews dress it.
// The screen behaviour (gameplay) holds the model's materials and the interface it updates.
void BuildDisplayModel(SceneBuild& build) {
    engine::Engine& engine = build.engine();
    engine::GameObject& holder = engine.CreateObject("gameplay");
    engine::GameObject& camera = engine.CreateObject("displayCamera");
    camera.transform().SetPosition({4.5f, 2.5f, 4.5f});
    camera.transform().SetEulerAngles({12, -115, 0});
    camera.AddComponentWith<graphics::Camera>(
        [](graphics::Camera& c) { c.backgroundColor = kStageBackdrop; });
    engine::GameObject& model = engine.CreateObject("displayModel");
    model.transform().SetEulerAngles({0, 30, 0});
    const graphics::MaterialRef coat = PlainMaterial("DisplayCoat", {0.45f, 0.28f, 0.16f, 1});
    AttachHorseFigure(model, HorseFigureTemplate(), 1.0f, coat);
    DressedHorse dressed = AddTack(model, coat);
    engine::GameObject& rider = AddChild(model, "displayRider");
    AddRiderClothes(rider, dressed);
    // The model opens in the looks the player chose; the previews change it from there.
    WearSavedLooks(model, dressed);
    // A slow turn, so the player sees the looks from every side.
    model.AddComponentWith<horse::rotateHorse>(
        [](horse::rotateHorse& r) { r.speed = kTurntableSpeed; });
    BuildStage(engine);
    holder.AddComponentWith<horse::gameplay>([&](horse::gameplay& g) {
        g.horsebodymaterial = dressed.coat;
        g.seat = dressed.saddle;
        g.player_cloth = dressed.outfit;
        g.bandama = dressed.scarf;
        build.Link(g, "hairmr", g.hairmr, "displayModel/Mane");
        build.Link(g, "tailmr", g.tailmr, "displayModel/Tail");
        // An absent "T" is no reason for the tutorial panel here: the mode screen writes 0
        // whenever the tutorial is still due.
        g.tut = 1;
        build.Link(g, "tutorialPan", g.tutorialPan, "/tutorialPan");
        build.Link(g, "score", g.score, "real_canv/score");
        build.Link(g, "watchvideo", g.watchvideo, "real_canv/watchvideo");
        build.Link(g, "maincanvas", g.maincanvas, "/real_canv");
    });
}

// [SECTION] the normal interface

// What pressing item `index` of a category shows on the display model.
std::function<void(horse::gameplay&)> Preview(const LookCategory& category, int index) {
    const std::string texture = category.items[static_cast<std::size_t>(index)];
    if (category.key == Keys::skin)
        return [texture](horse::gameplay& g) { g.bodytextureset(texture); };
    if (category.key == Keys::seat)
        return [texture](horse::gameplay& g) { g.seatytextureset(texture); };
    if (category.key == Keys::cowboy)
        return [texture](horse::gameplay& g) { g.player_tect(texture); };
    if (category.key == Keys::rumal)
        return [texture](horse::gameplay& g) { g.player_rumal(texture); };
    const graphics::MaterialRef material =
        HorseLooks::Materials(category.key)[static_cast<std::size_t>(index)];
    if (category.key == Keys::hair)
        return [material](horse::gameplay& g) { g.hairtextureset(material); };
    return [material](horse::gameplay& g) { g.Tailcolor(material); };
}

// The chip an item shows: the look's own colours for a texture, the material's for a mane or tail.
ui::Image& AddSwatch(engine::GameObject& item, const LookCategory& category, int index,
                     engine::Rect rect) {
    const auto i = static_cast<std::size_t>(index);
    if (category.key == Keys::hair || category.key == Keys::tail) {
        return AddPicture(item, "swatch", "swatch", rect,
                          HorseLooks::Materials(category.key)[i]->color);
    }
    return AddPicture(item, "swatch", category.items[i], rect, MenuColors::kLit);
}

// One category's shop: its title, four item buttons lockchk0 ... lockchk3, each with its colour
// swatch, its lock icon lock_img1 ... lock_img4 and the mark of the worn item, the price with its
// coin and the buy button. An item press inspects the item, stores it when it is owned (lockchk
// and play_on in one press), takes the other rows' offers away and previews it.
void BuildShopPanel(SceneBuild& build, engine::GameObject& real, const LookCategory& category,
                    int row) {
    const float y = 100 + 86 * static_cast<float>(row);
    engine::GameObject& panel = AddChild(real, category.key);
    const std::string shop = "real_canv/" + category.key;
    AddPicture(panel, "background", "panel", {.x = 620, .y = y, .width = 640, .height = 80},
               MenuColors::kPanel);
    AddText(panel, "title", category.title, {.x = 630, .y = y + 20, .width = 120, .height = 40});
    AddImage(panel, "priceCoin", "coin", {.x = 1093, .y = y + 28, .width = 24, .height = 24});
    AddText(panel, "Price_text", "0", {.x = 1118, .y = y + 20, .width = 62, .height = 40});
    ui::Button& buy =
        AddButton(panel, "buybtn", "Buy", {.x = 1185, .y = y + 10, .width = 65, .height = 60});
    for (int i = 0; i < horse::genral_inapp::kItems; ++i) {
        const engine::Rect rect{
            .x = 760 + 85 * static_cast<float>(i), .y = y + 5, .width = 75, .height = 70};
        ui::Button& item = AddButton(panel, fmt::format("lockchk{}", i), "", rect);
        AddSwatch(item.gameObject(), category, i,
                  {.x = rect.x + 8,
                   .y = rect.y + 8,
                   .width = rect.width - 16,
                   .height = rect.height - 16});
        AddImage(item.gameObject(), fmt::format("lock_img{}", i + 1), "lock",
                 {.x = rect.x + 45, .y = rect.y, .width = 30, .height = 30});
        AddImage(item.gameObject(), "worn", "worn", rect).gameObject().SetActive(false);
        // The shop first, then the preview: the press is inspected before the model changes.
        build.OnClick<horse::genral_inapp>(item, shop, [i](horse::genral_inapp& s) {
            s.lockchk(i);
            s.play_on();
        });
        build.OnClick<horse::ShopMarks>(item, "/real_canv",
                                        [row](horse::ShopMarks& m) { m.Offer(row); });
        build.OnClick<horse::gameplay>(item, "gameplay", Preview(category, i));
    }
    panel.AddComponentWith<horse::genral_inapp>([&](horse::genral_inapp& s) {
        build.Link(s, "Price_text", s.Price_text, shop + "/Price_text");
        s.Obj_1_Price = category.prices[0];
        s.Obj_2_Price = category.prices[1];
        s.Obj_3_Price = category.prices[2];
        s.Obj_4_Price = category.prices[3];
        build.Link(s, "lock_img1", s.lock_img1, shop + "/lockchk0/lock_img1");
        build.Link(s, "lock_img2", s.lock_img2, shop + "/lockchk1/lock_img2");
        build.Link(s, "lock_img3", s.lock_img3, shop + "/lockchk2/lock_img3");
        build.Link(s, "lock_img4", s.lock_img4, shop + "/lockchk3/lock_img4");
        s.obj1 = Keys::Owned(category.ownership, 1);
        s.obj2 = Keys::Owned(category.ownership, 2);
        s.obj3 = Keys::Owned(category.ownership, 3);
        s.obj4 = Keys::Owned(category.ownership, 4);
        build.Link(s, "buybtn", s.buybtn, shop + "/buybtn");
        s.slected_obj = category.key;
    });
    build.OnClick(buy, shop, &horse::genral_inapp::buy);
    buy.gameObject().SetActive(false);  // until a locked item is inspected
}

// The rows' marks, one row a category in the shop's order.
void AddShopMarks(SceneBuild& build, engine::GameObject& real) {
    real.AddComponentWith<horse::ShopMarks>([&](horse::ShopMarks& m) {
        const auto& categories = HorseLooks::Categories();
        m.rows.resize(categories.size());
        for (std::size_t r = 0; r < categories.size(); ++r) {
            const std::string shop = "real_canv/" + categories[r].key;
            horse::ShopMarks::Row& row = m.rows[r];
            build.Link(m, fmt::format("rows[{}].shop", r), row.shop, shop);
            build.Link(m, fmt::format("rows[{}].priceCoin", r), row.priceCoin, shop + "/priceCoin");
            for (std::size_t i = 0; i < row.worn.size(); ++i) {
                build.Link(m, fmt::format("rows[{}].worn[{}]", r, i), row.worn[i],
                           fmt::format("{}/lockchk{}/worn", categories[r].key, i));
            }
        }
    });
}

// The offer when coins are short: a rewarded video for 100 coins.
void BuildVideoOffer(SceneBuild& build, engine::GameObject& real) {
    engine::GameObject& offer = AddChild(real, "watchvideo", false);
    AddPicture(offer, "background", "panel", {.x = 390, .y = 220, .width = 500, .height = 260},
               MenuColors::kPanel);
    AddText(offer, "offerText", "Not enough coins: watch a video for 100 coins?",
            {.x = 410, .y = 250, .width = 460, .height = 60});
    build.OnClick<horse::gameplay>(AddButton(offer, "videocoin100_watchvideo", "Watch",
                                             {.x = 430, .y = 390, .width = 180, .height = 60}),
                                   "gameplay", [](horse::gameplay& g) {
                                       g.videocoin100();
                                       game::SetShown(g.watchvideo, false);
                                   });
    build.OnClick<horse::gameplay>(AddButton(offer, "close_watchvideo", "Close",
                                             {.x = 670, .y = 390, .width = 180, .height = 60}),
                                   "gameplay",
                                   [](horse::gameplay& g) { game::SetShown(g.watchvideo, false); });
}

void BuildNormalInterface(SceneBuild& build) {
    engine::GameObject& real = AddCanvas(build.engine(), "real_canv");
    AddImage(real, "coins", "coin", {.x = 20, .y = 20, .width = 60, .height = 60});
    AddText(real, "score", "0", {.x = 90, .y = 20, .width = 200, .height = 60});
    const auto& categories = HorseLooks::Categories();
    for (std::size_t row = 0; row < categories.size(); ++row)
        BuildShopPanel(build, real, categories[row], static_cast<int>(row));
    AddShopMarks(build, real);
    build.OnClick(AddButton(real, "crosspromo", "More games",
                            {.x = 20, .y = 520, .width = 180, .height = 60}),
                  "gameplay", &horse::gameplay::crosspromo);
    BuildVideoOffer(build, real);
}

// [SECTION] the options

// The options, in the order of the guidance's list: positions 0 and 2 respond during it.
struct OptionButton {
    std::string_view name;
    std::string_view label;
    engine::Rect rect;
};

constexpr OptionButton kOptions[] = {
    {.name = "inapp_play",
     .label = "Play",
     .rect = {.x = 1040, .y = 640, .width = 220, .height = 70}},
    {.name = "backmenu", .label = "Back", .rect = {.x = 20, .y = 640, .width = 160, .height = 70}},
    {.name = "videocoin100",
     .label = "+100",
     .rect = {.x = 300, .y = 20, .width = 160, .height = 60}},
};

void BuildOptions(SceneBuild& build) {
    engine::GameObject& options = AddCanvas(build.engine(), "options");
    std::array<ui::Button*, std::size(kOptions)> buttons{};
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        buttons[i] = &AddButton(options, std::string(kOptions[i].name),
                                std::string(kOptions[i].label), kOptions[i].rect);
    }
    // Play opens a grid, then the screen hears of it.
    build.OnClick(*buttons[0], "mode_level", &flow::mode_level::inapp_play);
    build.OnClick(*buttons[0], "gameplay", &horse::gameplay::play_inapp);
    build.OnClick(*buttons[1], "gameplay", &horse::gameplay::backmenu);
    build.OnClick(*buttons[2], "gameplay", &horse::gameplay::videocoin100);
    AddNoVideoNotice(options);
    // The coin row sits where the native-style banner would.
    options.AddComponent<ads::NoNativeBanner>();
}

// [SECTION] the level grids

engine::Rect LevelButtonRect(int level) {
    const int column = level % kButtonsPerRow;
    const int row = level / kButtonsPerRow;
    return {.x = 180.0f + 135.0f * static_cast<float>(column),
            .y = 200.0f + 150.0f * static_cast<float>(row),
            .width = 110,
            .height = 110};
}

std::vector<std::string> Icons(std::string_view stem, int count) {
    std::vector<std::string> icons;
    for (int i = 1; i <= count; ++i)
        icons.push_back(fmt::format("{}{}", stem, i));
    return icons;
}

// One grid of a mode: its panel, the level buttons and the behaviour they call.
struct GridRow {
    std::string_view name;
    std::string_view title;
    std::string_view buttonStem;
    std::string_view iconStem;
    int levels;
};

constexpr GridRow kCareerGrid{.name = "carrer_levelselection",
                              .title = "Career",
                              .buttonStem = "CareerLevel",
                              .iconStem = "career",
                              .levels = game::Levels::kCareer};
constexpr GridRow kRaceGrid{.name = "racing_levelselection",
                            .title = "Race",
                            .buttonStem = "RaceLevel",
                            .iconStem = "race",
                            .levels = game::Levels::kRace};

// One grid panel: a container of `levels` buttons named `buttonStem`0, 1, ..., each calling
// the grid's setLevel with its own number. Hidden until it is opened.
template <typename Grid>
void BuildGrid(SceneBuild& build, const GridRow& row) {
    const std::string name(row.name);
    engine::GameObject& panel = AddCanvas(build.engine(), name);
    AddImage(panel, "background", "panel", {.x = 140, .y = 100, .width = 1000, .height = 520});
    AddText(panel, "title", std::string(row.title),
            {.x = 440, .y = 110, .width = 400, .height = 60});
    engine::GameObject& container = AddChild(panel, "container");
    panel.AddComponentWith<Grid>([&](Grid& g) {
        g.levelIcons = Icons(row.iconStem, row.levels - 1);
        build.Link(g, "container", g.container, name + "/container");
        build.Link(g, "tutorialPan", g.tutorialPan, "/tutorialPan");
        g.lockImage = "lock";
        g.tutorial = "tutorial";
    });
    for (int level = 0; level < row.levels; ++level) {
        const engine::Rect rect = LevelButtonRect(level);
        ui::Button& button = AddButton(container, fmt::format("{}{}", row.buttonStem, level),
                                       std::to_string(level), rect);
        button.gameObject().AddComponentWith<ui::Image>([&](ui::Image& i) { i.rect = rect; },
                                                        "level");
        build.OnClick<Grid>(button, "/" + name, [level](Grid& g) { g.setLevel(level); });
    }
    panel.SetActive(false);
}

// Shows the grid the outcome's shared flags ask for; back from an open grid returns to the
// customisation screen, and from there to the menu.
void BuildGridSwitch(SceneBuild& build) {
    engine::GameObject& switcher = build.engine().CreateObject("mode_level");
    auto& grids = switcher.AddComponentWith<flow::mode_level>([&](flow::mode_level& m) {
        build.Link(m, "carrer_levelselection", m.carrer_levelselection, "/carrer_levelselection");
        build.Link(m, "racing_levelselection", m.racing_levelselection, "/racing_levelselection");
    });
    switcher.AddComponentWith<extras::BackKey>([&](extras::BackKey& b) {
        b.action = [&engine = build.engine(), modes = engine::Handle<flow::mode_level>(grids)] {
            const flow::mode_level* m = modes.get();
            engine::GameObject* career = m ? m->carrer_levelselection.get() : nullptr;
            engine::GameObject* race = m ? m->racing_levelselection.get() : nullptr;
            const bool gridOpen = (career && career->activeSelf()) || (race && race->activeSelf());
            if (!gridOpen) {
                engine.LoadScene(std::string(game::Scenes::kMainMenu));
                return;
            }
            game::SetShown(m->carrer_levelselection, false);
            game::SetShown(m->racing_levelselection, false);
        };
    });
}

// [SECTION] the tutorial panel and the shop guidance

void BuildTutorialPanel(SceneBuild& build) {
    engine::GameObject& panel = AddCanvas(build.engine(), "tutorialPan");
    AddImage(panel, "tutorialPanel", "tutorial", {.x = 340, .y = 160, .width = 600, .height = 400});
    AddText(panel, "tutorialText", "Learn to ride in the tutorial level",
            {.x = 340, .y = 180, .width = 600, .height = 60});
    ui::Button& skip =
        AddButton(panel, "tutorialskip", "Skip", {.x = 540, .y = 460, .width = 200, .height = 70});
    panel.AddComponentWith<tutorial::Tutorials>([&](tutorial::Tutorials& t) {
        build.Link(t, "tutorialPanel", t.tutorialPanel, "/tutorialPan/tutorialPanel");
    });
    build.OnClick(skip, "/tutorialPan", &tutorial::Tutorials::tutorialskip);
    panel.SetActive(false);
}

void BuildGuidance(SceneBuild& build) {
    engine::GameObject& overlay = AddCanvas(build.engine(), "tutcanv");
    AddText(overlay, "guidance", "Dress your horse in the shop, then press Play",
            {.x = 340, .y = 300, .width = 600, .height = 60});
    ui::Button& close =
        AddButton(overlay, "tutorialoff", "OK", {.x = 560, .y = 380, .width = 160, .height = 70});
    engine::GameObject& holder = build.engine().CreateObject("Tutorial_inapp");
    holder.AddComponentWith<tutorial::Tutorial_inapp>([&](tutorial::Tutorial_inapp& t) {
        t.alloptions.resize(std::size(kOptions));
        for (std::size_t i = 0; i < std::size(kOptions); ++i) {
            build.Link(t, fmt::format("alloptions[{}]", i), t.alloptions[i],
                       "options/" + std::string(kOptions[i].name));
        }
        build.Link(t, "real_canv", t.real_canv, "/real_canv");
        build.Link(t, "tutcanv", t.tutcanv, "/tutcanv");
    });
    build.OnClick(close, "Tutorial_inapp", &tutorial::Tutorial_inapp::tutorialoff);
}

}  // namespace

void BuildInAppPurchaseScene(engine::Engine& engine) {
    SceneBuild build(engine, game::Scenes::kInAppPurchase);
    // The shop's music: a brighter chime than the menu's.
    AddSceneMusic(engine, audio::Synth(engine.log()).Chime("ShopMusic", 523, 1, 0.15f));
    BuildTutorialPanel(build);
    BuildDisplayModel(build);
    BuildNormalInterface(build);
    BuildGrid<flow::CLManager>(build, kCareerGrid);
    BuildGrid<flow::CLManager1>(build, kRaceGrid);
    BuildGridSwitch(build);
    BuildOptions(build);
    BuildGuidance(build);
    build.Wire();
}

}  // namespace content
