// The customisation scene. Sections:
//   the normal interface (real_canv): coin balance and the room the coin shop will fill;
//   the options (inapp_play, backmenu, videocoin100), which the shop guidance points at;
//   the two level grids, hidden until play or the outcome's shared flags open one;
//   the first-run tutorial panel the grids open while "T" is 0;
//   the shop guidance overlay (tutcanv), on while "inapt" is 1;
//   the back key: closes an open grid, else goes back to the main menu.
#include <fmt/format.h>

#include <vector>

#include "CoinVideoOffer.h"
#include "SceneBuilders.h"
#include "SceneMusic.h"
#include "SceneWidgets.h"
#include "Scenes.h"
#include "audio/Synth.h"
#include "engine/Engine.h"
#include "extras/BackKey.h"
#include "extras/CoinBalance.h"
#include "flow/CLManager.h"
#include "flow/CLManager1.h"
#include "flow/mode_level.h"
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

ui::Canvas& BuildNormalInterface(engine::Engine& engine) {
    engine::GameObject& real = AddCanvas(engine, "real_canv");
    AddImage(real, "coins", "coin", {20, 20, 60, 60});
    ui::Text& score = AddText(real, "score", "0", {90, 20, 200, 60});
    real.AddComponentWith<extras::CoinBalance>(
        [&](extras::CoinBalance& c) { c.score = engine::Handle<ui::Text>(score); });
    // Where the coin shop's panels go.
    AddImage(real, "shoppanel", "shop", {40, 120, 560, 480});
    AddText(real, "shoptitle", "Coin shop", {40, 120, 560, 60});
    return *real.GetComponent<ui::Canvas>();
}

// The options in the order of the guidance's list: positions 0 and 2 respond during it.
std::vector<engine::Handle<ui::Button>> BuildOptions(engine::Engine& engine,
                                                     flow::mode_level& grids) {
    engine::GameObject& options = AddCanvas(engine, "options");
    ui::Button& play = AddButton(options, "inapp_play", "Play", {1040, 620, 220, 80});
    play.onClick.AddListener(ui::kNoOwner, [switcher = engine::Handle<flow::mode_level>(grids)] {
        if (flow::mode_level* s = switcher.get())
            s->inapp_play();
    });
    ui::Button& back = AddButton(options, "backmenu", "Back", {20, 620, 160, 80});
    back.onClick.AddListener(ui::kNoOwner,
                             [&engine] { engine.LoadScene(std::string(Scenes::kMainMenu)); });
    ui::Button& video = AddButton(options, "videocoin100", "+100", {300, 20, 160, 60});
    auto& offer = options.AddComponent<CoinVideoOffer>();
    video.onClick.AddListener(offer, [&offer] { offer.videocoin100(); });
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
    ui::Canvas& normal = BuildNormalInterface(engine);
    engine::GameObject& tutorialPan = BuildTutorialPanel(engine);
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
    BuildGuidance(engine, normal, BuildOptions(engine, grids));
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
