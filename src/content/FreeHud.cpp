// [SECTION] the layout
// [SECTION] vitals and the minimap
// [SECTION] attacks, skills and the bag
// [SECTION] the pause
// [SECTION] the HUD
#include "FreeHud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "FreeHorse.h"
#include "HorseControls.h"
#include "MeshShape.h"
#include "PlaceholderScreen.h"
#include "SceneWidgets.h"
#include "WorldLook.h"
#include "WorldPaths.h"
#include "ads/NoNativeBanner.h"
#include "combat/HealthBarC.h"
#include "extras/AlwayShowMouse.h"
#include "extras/DontDestroyOnloadC.h"
#include "extras/Rotate.h"
#include "extras/WeatherMainScene.h"
#include "extras/hideUnhideOnEnableDisable.h"
#include "freemode/CashCount.h"
#include "freemode/PauseMenu.h"
#include "freemode/WalkedDistance.h"
#include "game/Scenes.h"
#include "graphics/Primitives.h"
#include "input/VirtualJoystick.h"
#include "kit/AttackTrigger.h"
#include "kit/Inventory.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Rect;

// [SECTION] the layout -------------------------------------------------------------------------

// On the 1280 x 720 reference screen. The vitals stay above the native banner's place (y 70)
// and left of the top banner's (x 480).
constexpr Rect kVitals{.x = 16, .y = 8, .width = 316, .height = 60};
constexpr Rect kMinimapShare = FreeHorse::kMinimapCorner;
constexpr float kFrameEdge = 4;

struct SkillButton {
    const char* name;
    const char* label;
    Rect rect;
};
constexpr std::array<SkillButton, 3> kSkills{{
    {"Stamp", "Stamp", {.x = 760, .y = 300, .width = 110, .height = 80}},
    {"Whinny", "Whinny", {.x = 880, .y = 300, .width = 110, .height = 80}},
    {"CallFoal", "Foal", {.x = 1000, .y = 300, .width = 110, .height = 80}},
}};
constexpr Rect kAttack{.x = 1140, .y = 560, .width = 110, .height = 110};

// The bag's shortcuts along the bottom, between the joystick and the camera pad.
struct BagButton {
    const char* name;
    const char* label;
    int id;
    bool wear;  // equipment to wear, else an item to use
};
constexpr BagButton kBag[] = {
    {"useApple", "Apple", FreeHorse::Item::kApple, false},
    {"useCarrot", "Carrot", FreeHorse::Item::kCarrot, false},
    {"wearHorseshoes", "Shoes", FreeHorse::Gear::kHorseshoes, true},
    {"wearBarding", "Barding", FreeHorse::Gear::kBarding, true},
};
// Above the bottom middle, where the check's "[e] Check" prompt shows.
constexpr float kBagLeft = 290, kBagTop = 598, kBagWidth = 96, kBagGap = 6;

// [SECTION] vitals and the minimap -------------------------------------------------------------

void AddVitals(SceneBuild& build, GameObject& canvas) {
    canvas.AddComponentWith<combat::HealthBarC>([&](combat::HealthBarC& h) {
        h.maxHpBar = "barframe";
        h.hpBar = "health";
        h.mpBar = "gauge";
        h.expBar = "bar";
        h.maxHpBarPosition = {kVitals.x, kVitals.y};
        h.maxHpBarWidth = static_cast<int>(kVitals.width);
        h.maxHpBarHeigh = static_cast<int>(kVitals.height);
        h.levelPosition = {kVitals.x + 8, kVitals.y + 6};
        h.hpBarPosition = {kVitals.x + 62, kVitals.y + 6};
        h.mpBarPosition = {kVitals.x + 62, kVitals.y + 26};
        h.expBarPosition = {kVitals.x + 62, kVitals.y + 47};
        h.barHeight = 17;
        h.expBarHeight = 6;
        h.barMultiply = 2.44f;  // 244 pixels at full
        h.textStyle = {.fontSize = 28};
        h.hpTextStyle = {.fontSize = 13};
        build.Link(h, "player", h.player, WorldPaths::kHorse);
    });
}

// A frame round the corner of the screen the horse's minimap camera draws into.
void AddMinimapFrame(GameObject& canvas) {
    constexpr float w = 1280, h = 720;
    const Rect at{kMinimapShare.x * w, kMinimapShare.y * h, kMinimapShare.width * w,
                  kMinimapShare.height * h};
    GameObject& frame = AddChild(canvas, "minimapFrame");
    const Rect edges[] = {
        {at.x - kFrameEdge, at.y - kFrameEdge, at.width + 2 * kFrameEdge, kFrameEdge},
        {at.x - kFrameEdge, at.y + at.height, at.width + 2 * kFrameEdge, kFrameEdge},
        {at.x - kFrameEdge, at.y, kFrameEdge, at.height},
        {at.x + at.width, at.y, kFrameEdge, at.height},
    };
    for (const Rect& edge : edges)
        AddPicture(frame, "edge", "panel", edge, {0.25f, 0.17f, 0.10f, 1});
}

// [SECTION] attacks, skills and the bag --------------------------------------------------------

void AddSkills(SceneBuild& build, GameObject& canvas) {
    build.OnClick(AddButton(canvas, "attack_btn", "Kick", kAttack), WorldPaths::kHorse,
                  &kit::AttackTrigger::Attack);
    std::vector<kit::SkillShortCutUI> shortcuts;
    for (std::size_t i = 0; i < kSkills.size(); ++i) {
        const SkillButton& skill = kSkills[i];
        ui::Button& button = AddButton(canvas, skill.name, skill.label, skill.rect);
        build.OnClick<kit::AttackTrigger>(button, WorldPaths::kHorse, [i](kit::AttackTrigger& t) {
            t.UseSkill(static_cast<int>(i));
        });
        // While the skill cools down: a veil over its button and the seconds left.
        ui::Image& cover =
            AddPicture(button.gameObject(), "coolDown", "fade", skill.rect, {0, 0, 0, 0.55f});
        cover.gameObject().SetActive(false);
        ui::Text& seconds = AddText(cover.gameObject(), "coolDownText", "", skill.rect);
        shortcuts.push_back({.coolDownBackground = engine::Handle<GameObject>(cover.gameObject()),
                             .coolDownText = engine::Handle<ui::Text>(seconds)});
    }
    build.Then<kit::AttackTrigger>(
        "the free-mode HUD", "skillShortCut", WorldPaths::kHorse,
        [shortcuts](kit::AttackTrigger& t) { t.skillShortCut = shortcuts; });
}

// The bag slot holding `id` (usable items or equipment), or -1.
int SlotOf(const std::vector<int>& slots, int id) {
    const auto at = std::find(slots.begin(), slots.end(), id);
    return at == slots.end() ? -1 : static_cast<int>(at - slots.begin());
}

void AddBag(SceneBuild& build, GameObject& canvas) {
    float x = kBagLeft;
    for (const BagButton& entry : kBag) {
        ui::Button& button = AddButton(canvas, entry.name, entry.label,
                                       {.x = x, .y = kBagTop, .width = kBagWidth, .height = 50});
        x += kBagWidth + kBagGap;
        build.OnClick<kit::Inventory>(button, WorldPaths::kHorse, [entry](kit::Inventory& bag) {
            if (entry.wear) {
                // Wherever the piece lies in the bag now; one already worn is worn again.
                bag.EquipItem(entry.id, SlotOf(bag.equipment, entry.id));
                return;
            }
            const int slot = SlotOf(bag.itemSlot, entry.id);
            if (slot >= 0)
                bag.UseItem(slot);
        });
    }
}

// [SECTION] the pause ------------------------------------------------------------------------

// The pause button, and the panel it opens over the HUD: back to play, or to the main menu.
// The weather of the world, chosen on the pause panel: plain, rain (a grey sky under a low
// cloud) or wind (a pale sky, leaves whirling over the meadow).
void AddWeather(SceneBuild& build, GameObject& panel) {
    engine::Engine& engine = build.engine();
    // Its particles are its children: they go from map to map with it.
    GameObject& weather = engine.CreateObject("Weather");
    weather.AddComponent<extras::DontDestroyOnloadC>();
    GameObject& rain = engine.CreateObject("Rain", &weather.transform());
    // Above the minimap's camera, which looks down from 60 m.
    rain.transform().SetPosition({0, 75, 0});
    AddMeshShape(rain, graphics::Primitives::Box({400, 1, 400}),
                 PlainMaterial("RainCloud", {0.45f, 0.47f, 0.52f, 0.85f}));
    rain.SetActive(false);
    GameObject& wind = engine.CreateObject("Wind", &weather.transform());
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f;
        GameObject& leaf = AddShapeChild(
            wind, "Leaf",
            {6 * std::cos(angle), 1.5f + static_cast<float>(i % 3), 6 * std::sin(angle) + 8},
            graphics::Primitives::Box({0.3f, 0.05f, 0.2f}),
            PlainMaterial("Leaf", {0.55f, 0.62f, 0.2f, 1}));
        leaf.AddComponent<extras::Rotate>();
    }
    wind.SetActive(false);
    const WorldLook look = WorldLook::Make();
    weather.AddComponentWith<extras::WeatherMainScene>([&](extras::WeatherMainScene& w) {
        w.Weather_Particles = {
            {}, engine::Handle<GameObject>(rain), engine::Handle<GameObject>(wind)};
        w.Sky = {look.sky, PlainMaterial("RainSky", {0.55f, 0.58f, 0.62f, 1}),
                 PlainMaterial("WindSky", {0.80f, 0.86f, 0.90f, 1})};
    });
    struct Preset {
        const char* name;
        const char* label;
        void (extras::WeatherMainScene::*handler)();
    };
    constexpr Preset kPresets[] = {{"weatherSimple", "Sun", &extras::WeatherMainScene::Simple},
                                   {"weatherRain", "Rain", &extras::WeatherMainScene::Rain},
                                   {"weatherWind", "Wind", &extras::WeatherMainScene::Wind}};
    float x = 470;
    for (const Preset& preset : kPresets) {
        build.OnClick(AddButton(panel, preset.name, preset.label,
                                {.x = x, .y = 482, .width = 110, .height = 44}),
                      "/Weather", preset.handler);
        x += 120;
    }
}

void AddPause(SceneBuild& build, GameObject& canvas) {
    canvas.AddComponentWith<freemode::PauseMenu>([&](freemode::PauseMenu& p) {
        build.Link(p, "pausePanel", p.pausePanel, "Canvas/pausePanel");
    });
    build.OnClick(
        AddButton(canvas, "Pause", "Pause", {.x = 960, .y = 20, .width = 100, .height = 60}),
        "/Canvas", &freemode::PauseMenu::Pause);
    GameObject& panel = AddPanel(build.engine(), &canvas,
                                 {.name = "pausePanel",
                                  .rect = {.x = 440, .y = 170, .width = 400, .height = 370},
                                  .active = false,
                                  .sprite = "panel",
                                  .color = MenuColors::kBackdrop});
    AddText(panel, "pauseTitle", "Paused", {.x = 540, .y = 190, .width = 200, .height = 60});
    // While paused the controls are put away.
    panel.AddComponentWith<extras::hideUnhideOnEnableDisable>([&](auto& h) {
        constexpr const char* kControls[] = {"Canvas/Joystick",
                                             "Canvas/run_btn",
                                             "Canvas/jump_btn",
                                             "Canvas/cammove",
                                             "Canvas/attack_btn",
                                             "Canvas/Stamp",
                                             "Canvas/Whinny",
                                             "Canvas/CallFoal",
                                             "Canvas/useApple",
                                             "Canvas/useCarrot",
                                             "Canvas/wearHorseshoes",
                                             "Canvas/wearBarding",
                                             "PlayerEtcCanvas/staminaBorder"};
        h.objects.reserve(std::size(kControls));  // the links hold on to their slots
        for (const char* control : kControls)
            build.Link(h, "objects", h.objects.emplace_back(), control);
    });
    build.OnClick(
        AddButton(panel, "Resume", "Resume", {.x = 520, .y = 300, .width = 240, .height = 70}),
        "/Canvas", &freemode::PauseMenu::Resume);
    build.OnClick(AddButton(panel, "pauseHome", "Main menu",
                            {.x = 520, .y = 400, .width = 240, .height = 70}),
                  "/Canvas", &freemode::PauseMenu::Home);
    AddWeather(build, panel);
}

}  // namespace

// [SECTION] the HUD ----------------------------------------------------------------------------

void BuildFreeModeHud(SceneBuild& build, const kit::BoolEventRef& sprint) {
    GameObject& canvas = AddCanvas(build.engine(), "Canvas");
    // It goes with the character from map to map, as do its weather's objects.
    canvas.AddComponent<extras::DontDestroyOnloadC>();
    // The HUD is played with the pointer: a tap-to-attack's lock of it is lifted at once.
    canvas.AddComponent<extras::AlwayShowMouse>();
    // The loading screen's native-style banner has no place over the free world.
    canvas.AddComponent<ads::NoNativeBanner>();
    AddVitals(build, canvas);
    AddMinimapFrame(canvas);
    // Below the joystick, where no bar or button is.
    ui::Text& distance = AddTextAt(canvas, "Distance", freemode::WalkedDistance::DistanceLine(0),
                                   {.x = 40, .y = 672, .width = 240, .height = 36});
    // The purse, under the vital bars and right of the tutorial's "?".
    AddImage(canvas, "cashCoin", "coin", {.x = 92, .y = 80, .width = 26, .height = 26});
    ui::Text& cash =
        AddText(canvas, "cashText", "", {.x = 122, .y = 76, .width = 80, .height = 34});
    canvas.AddComponentWith<freemode::CashCount>([&](freemode::CashCount& c) {
        build.Link(c, "bag", c.bag, WorldPaths::kHorse);
        c.text = engine::Handle<ui::Text>(cash);
    });
    canvas.AddComponentWith<freemode::WalkedDistance>([&](freemode::WalkedDistance& w) {
        build.Link(w, "horse", w.horse, WorldPaths::kHorse);
        w.text = engine::Handle<ui::Text>(distance);
    });
    AddChild(canvas, "Joystick").AddComponentWith<input::VirtualJoystick>([](auto& stick) {
        stick.rect = {.x = 60, .y = 460, .width = 200, .height = 200};
    });
    AddSceneButtonAt(canvas, "HomeButton", "Home", game::Scenes::kMainMenu,
                     {.x = 1080, .y = 20, .width = 180, .height = 60});
    AddHorseControls(build, canvas, canvas, sprint);
    AddSkills(build, canvas);
    AddBag(build, canvas);
    AddPause(build, canvas);
}

}  // namespace content
