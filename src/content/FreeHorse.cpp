// [SECTION] the animator
// [SECTION] the records
// [SECTION] the horse's parts
// [SECTION] its canvas
#include "FreeHorse.h"

#include <string>
#include <vector>

#include "FreeShots.h"
#include "FreeStory.h"
#include "HorseFigure.h"
#include "SceneWidgets.h"
#include "combat/AreaSpawner.h"
#include "combat/PlayerEtcCanvas.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "extras/DontDestroyOnloadC.h"
#include "extras/Unparent.h"
#include "freemode/GlobalConditionC.h"
#include "freemode/PlayerActivateEvent.h"
#include "freemode/PlayerMecanimAnimationC.h"
#include "freemode/UpperBodyAnimationMixC.h"
#include "kit/AllyAi.h"
#include "kit/AttackTrigger.h"
#include "kit/CharacterData.h"
#include "kit/CraftingData.h"
#include "kit/EnemyHealthDisplay.h"
#include "kit/Inventory.h"
#include "kit/ItemData.h"
#include "kit/MinimapCamera.h"
#include "kit/QuestData.h"
#include "kit/QuestProgress.h"
#include "kit/SkillDataC.h"
#include "kit/SkillWindow.h"
#include "nav/NavMeshAgent.h"
#include "physics/CharacterController.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace content {

namespace {

using animation::ConditionMode;
using animation::ParameterType;
using engine::GameObject;

// [SECTION] the animator -----------------------------------------------------------------------

// The combo's clips and the skills' states, played by name through the animator bridge.
constexpr const char* kCombo[] = {"Kick1", "Kick2", "Bite"};
constexpr const char* kIdle = "Idle";
// The model's legacy bite clip, and the bone where its upper body starts.
constexpr const char* kBiteClip = "runBite";
constexpr const char* kNeckPath = "Hips/Spine/Chest/Neck1";

// The horse's model: the figure child named after it.
GameObject* FindModel(GameObject& horse) {
    engine::Transform* model = horse.transform().Find(horse.name());
    if (!model)
        horse.engine().log().Error(horse.name() + ": no model to mix the upper body's clips on");
    return model ? &model->gameObject() : nullptr;
}

// [SECTION] the records ------------------------------------------------------------------------

void FillItems(kit::ItemDataC& items) {
    items.usableItem = std::vector<kit::Usable>(4);
    items.usableItem[FreeHorse::Item::kApple] = {
        .itemName = "Apple", .description = "Crunchy: 50 health", .price = 5, .hpRecover = 50};
    items.usableItem[FreeHorse::Item::kCarrot] = {.itemName = "Carrot",
                                                  .description = "30 health, 20 mana",
                                                  .price = 8,
                                                  .hpRecover = 30,
                                                  .mpRecover = 20};
    items.usableItem[FreeHorse::Item::kOats] = {
        .itemName = "Oats", .description = "A strong kick for good", .price = 40, .atkPlus = 1};

    items.equipment = std::vector<kit::Equip>(4);
    items.equipment[FreeHorse::Gear::kHorseshoes] = {.itemName = "Horseshoes",
                                                     .description = "Defence +3",
                                                     .price = 60,
                                                     .attack = 0,
                                                     .defense = 3,
                                                     .EquipmentType = kit::EqType::Boots};
    items.equipment[FreeHorse::Gear::kBarding] = {.itemName = "Leather barding",
                                                  .description = "Defence +6, health +40",
                                                  .price = 150,
                                                  .attack = 0,
                                                  .defense = 6,
                                                  .magicDefense = 2,
                                                  .hpBonus = 40,
                                                  .EquipmentType = kit::EqType::Armor};
    items.equipment[FreeHorse::Gear::kSaddleBags] = {.itemName = "Saddle bags",
                                                     .description = "Mana +20",
                                                     .price = 80,
                                                     .attack = 0,
                                                     .mpBonus = 20,
                                                     .EquipmentType = kit::EqType::Accessory};
}

void FillSkills(kit::SkillDataC& skills, const engine::TemplateRef& pet) {
    skills.skill = std::vector<kit::SkillSetting>(4);
    skills.skill[FreeHorse::Skill::kStamp] = {.skillName = "Stamp",
                                              .skillPrefab = FreeShots::StampWave(),
                                              .mecanimTriggerName = "Stamp",
                                              .manaCost = 10,
                                              .castTime = 0.3f,
                                              .coolDown = 3,
                                              .description = "A shock wave round the horse"};
    skills.skill[FreeHorse::Skill::kWhinny] = {.skillName = "Whinny",
                                               .skillPrefab = FreeShots::Whinny(),
                                               .mecanimTriggerName = "Whinny",
                                               .manaCost = 20,
                                               .castTime = 0.4f,
                                               .coolDown = 6,
                                               .description = "Heals the herd round the horse"};
    skills.skill[FreeHorse::Skill::kCallFoal] = {.skillName = "Call foal",
                                                 .skillPrefab = FreeShots::CallFoal(pet),
                                                 .mecanimTriggerName = "CallFoal",
                                                 .manaCost = 25,
                                                 .castTime = 0.5f,
                                                 .coolDown = 8,
                                                 .description = "The foal comes to fight beside"};
}

void FillRecipes(kit::CraftingDataC& recipes) {
    // Two apples and a carrot make a feed of oats.
    recipes.craftingData = {{.itemName = "Oats",
                             .ingredient = {{.itemId = FreeHorse::Item::kApple, .quantity = 2},
                                            {.itemId = FreeHorse::Item::kCarrot, .quantity = 1}},
                             .gotItem = {.itemId = FreeHorse::Item::kOats}}};
}

// [SECTION] its canvas -------------------------------------------------------------------------

// The horse's own canvas: the stamina bar by the joystick, the action button and its prompt,
// the aim mark ahead of the horse, the enemy's bar at the top right. Hidden parts show when their
// kit part needs them.
void BuildEtcCanvas(SceneBuild& build, GameObject& horse) {
    GameObject& canvas = AddChild(horse, "PlayerEtcCanvas");
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponentWith<combat::PlayerEtcCanvas>([&](combat::PlayerEtcCanvas& c) {
        build.Link(c, "staminaBorder", c.staminaBorder, "PlayerEtcCanvas/staminaBorder");
        build.Link(c, "staminaBar", c.staminaBar, "staminaBorder/staminaBar");
        build.Link(c, "activatorButton", c.activatorButton, "PlayerEtcCanvas/activatorButton");
        build.Link(c, "activatorText", c.activatorText, "activatorButton/activatorText");
        build.Link(c, "aimIcon", c.aimIcon, "PlayerEtcCanvas/aimIcon");
        build.Link(c, "monHpBorder", c.monHpBorder, "PlayerEtcCanvas/monHpBorder");
        build.Link(c, "monHpBar", c.monHpBar, "monHpBorder/monHpBar");
        build.Link(c, "enemyName", c.enemyName, "monHpBorder/enemyName");
    });
    ui::Image& border = AddImage(canvas, "staminaBorder", "barframe",
                                 {.x = 60, .y = 428, .width = 200, .height = 18});
    border.gameObject().SetActive(false);
    AddPicture(border.gameObject(), "staminaBar", "bar",
               {.x = 62, .y = 430, .width = 196, .height = 14});

    ui::Button& action =
        AddButton(canvas, "activatorButton", "", {.x = 1140, .y = 300, .width = 110, .height = 90});
    action.gameObject().SetActive(false);
    AddText(action.gameObject(), "activatorText", "",
            {.x = 1140, .y = 300, .width = 110, .height = 90});

    // Faint, ahead of the horse rather than on it: where an aimed skill would land.
    AddPicture(canvas, "aimIcon", "star", {.x = 632, .y = 236, .width = 16, .height = 16},
               {1, 1, 1, 0.45f})
        .gameObject()
        .SetActive(false);

    // The enemy's bar under the top banner, its name over it: clear of the buttons beside
    // Pause and of the dialogue box below.
    ui::Image& enemy = AddImage(canvas, "monHpBorder", "barframe",
                                {.x = 540, .y = 80, .width = 200, .height = 18});
    enemy.gameObject().SetActive(false);
    AddImage(enemy.gameObject(), "monHpBar", "health",
             {.x = 542, .y = 82, .width = 196, .height = 14});
    AddText(enemy.gameObject(), "enemyName", "", {.x = 540, .y = 52, .width = 200, .height = 28})
        .style = {.fontSize = 18};
}

}  // namespace

// [SECTION] the animator -----------------------------------------------------------------------

std::shared_ptr<const animation::AnimatorController> FreeHorse::Animator() {
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState(kIdle, 2.0f);
    for (const char* hit : kCombo)
        controller->AddState(hit, 0.3f, false);
    for (const char* skill : {"Stamp", "Whinny", "CallFoal"})
        controller->AddState(skill, 0.5f, false);
    // Shared with the levels' horse: the meal at the feeding spot, the celebration.
    controller->AddState("H_Eat", 2.5f, false).AddState("H_Attack_Front_Legs", 1.5f, false);
    controller->AddParameter("horizontal", ParameterType::Float)
        .AddParameter("vertical", ParameterType::Float)
        .AddParameter("jump", ParameterType::Bool)
        .AddParameter("weaponType", ParameterType::Int)
        .AddParameter("changeWeapon", ParameterType::Trigger)
        .AddParameter("Stamp", ParameterType::Trigger)
        .AddParameter("Whinny", ParameterType::Trigger)
        .AddParameter("CallFoal", ParameterType::Trigger)
        .SetDefaultState(kIdle);
    for (const char* done :
         {"Kick1", "Kick2", "Bite", "Stamp", "Whinny", "CallFoal", "H_Eat", "H_Attack_Front_Legs"})
        controller->AddTransition({done, kIdle, {}, 1.0f});
    for (const char* skill : {"Stamp", "Whinny", "CallFoal"})
        controller->AddTransition({kIdle, skill, {{skill, ConditionMode::If}}});
    return controller;
}

// [SECTION] the records ------------------------------------------------------------------------

engine::TemplateRef FreeHorse::PetFoal(const WorldLook& look, const engine::TemplateRef& figure) {
    return engine::MakeTemplate("PetFoal", [coat = look.foalCoat, figure](GameObject& root) {
        root.SetTag("Ally");
        root.AddComponentWith<nav::NavMeshAgent>([](nav::NavMeshAgent& agent) {
            agent.SetSpeed(6);
            agent.SetRadius(0.4f);
            agent.SetHeight(1.3f);
        });
        root.AddComponentWith<physics::CharacterController>([](physics::CharacterController& c) {
            c.SetRadius(0.4f);
            c.SetHeight(1.3f);
            c.SetCenter({0, 0.65f, 0});
        });
        root.AddComponentWith<combat::Status>([](combat::Status& s) {
            s.characterName = "PetFoal";
            s.maxHealth = 80;
            s.health = 80;
            s.atk = 6;
        });
        root.AddComponentWith<kit::AllyAi>(
            [](kit::AllyAi& ally) { ally.attackPrefab = FreeShots::FoalKick(); });
        AttachHorseFigure(root, figure, 0.6f, coat);
    });
}

void FreeHorse::BuildDatabase(SceneBuild& build, const WorldLook& look,
                              const engine::TemplateRef& figure) {
    GameObject& database = build.engine().CreateObject("Database");
    database.AddComponentWith<kit::ItemDataC>(FillItems);
    database.AddComponentWith<kit::SkillDataC>(
        [&](kit::SkillDataC& s) { FillSkills(s, PetFoal(look, figure)); });
    database.AddComponentWith<kit::CraftingDataC>(FillRecipes);
    database.AddComponentWith<kit::QuestData>(
        [](kit::QuestData& table) { table.questData = FreeStory::Quests(); });
    // The one character to choose: the horse itself, as the world builds it. It is shown by its
    // figure; the world builds the horse in place, so there is no template to spawn.
    database.AddComponentWith<kit::CharacterDataC>([&](kit::CharacterDataC& c) {
        c.player = {{.playerName = kCharacterName,
                     .characterSelectModel = figure,
                     .description = {.textLine1 = "Quick to kick, quicker to run"},
                     .guiDescription = "horse"}};
    });
}

// [SECTION] the horse's parts ------------------------------------------------------------------

void FreeHorse::Equip(SceneBuild& build, GameObject& horse, const WorldLook& /*look*/,
                      const engine::TemplateRef& /*figure*/) {
    horse.AddComponentWith<kit::Inventory>([&](kit::Inventory& bag) {
        bag.itemSlot[0] = Item::kApple;
        bag.itemQuantity[0] = 3;
        bag.itemSlot[1] = Item::kCarrot;
        bag.itemQuantity[1] = 2;
        bag.equipment[0] = Gear::kHorseshoes;
        bag.equipment[1] = Gear::kBarding;
        bag.equipment[2] = Gear::kSaddleBags;
        bag.cash = 50;
    });
    horse.AddComponentWith<kit::QuestProgress>(
        [&](kit::QuestProgress& q) { q.questSlot = std::vector<int>(FreeStory::kLogSlots); });
    horse.AddComponent<kit::EnemyHealthDisplay>();
    // The horse travels between the regions: their zones switch the animals it meets.
    // (each map hands it its groups and its database: FreeCharacter::Join).
    horse.AddComponent<combat::AreaSpawner>();

    GameObject& point = AddChild(horse, "AttackPoint");
    point.transform().SetLocalPosition({0, 1, 0.6f});
    // The check: a ray ahead from the chest, "[e] Check" at what the story marks for it.
    GameObject& check = AddChild(horse, "CheckRay");
    check.transform().SetLocalPosition({0, 1, 0.6f});
    check.AddComponentWith<freemode::PlayerActivateEvent>(
        [&](freemode::PlayerActivateEvent& p) { p.player = engine::Handle<GameObject>(horse); });
    horse.AddComponentWith<kit::AttackTrigger>([&](kit::AttackTrigger& t) {
        t.attackPoint = engine::Handle<GameObject>(point);
        t.attackPrefab = FreeShots::Kick();
        t.attackCombo = {kCombo[0], kCombo[1], kCombo[2]};
        t.attackSpeed = 0.15f;
        t.attackDelay = 0.15f;
    });
    horse.AddComponentWith<kit::SkillWindow>([&](kit::SkillWindow& w) {
        w.skill = {Skill::kStamp, Skill::kWhinny, Skill::kCallFoal};
        w.skillListSlot = {Skill::kStamp, Skill::kWhinny, Skill::kCallFoal};
    });
    horse.AddComponent<freemode::PlayerMecanimAnimationC>();
    // The bite of the tap-to-attack moves the neck and the head; the legs keep their gait.
    if (GameObject* model = FindModel(horse)) {
        horse.AddComponentWith<freemode::UpperBodyAnimationMixC>(
            [&](freemode::UpperBodyAnimationMixC& m) {
                m.mainModel = engine::Handle<GameObject>(*model);
                if (engine::Transform* neck = model->transform().Find(kNeckPath))
                    m.upperBody = engine::Handle<GameObject>(neck->gameObject());
                m.animationFile = {kBiteClip};
            });
    }
    BuildEtcCanvas(build, horse);
    // The minimap rides with the horse into the world and goes when the horse is gone; lifted
    // out of it at the start, so that it keeps north up whichever way the horse turns.
    GameObject& minimap = AddChild(horse, "MinimapCamera");
    minimap.AddComponent<extras::Unparent>();
    // A root once lifted out: it goes from map to map beside the horse.
    minimap.AddComponent<extras::DontDestroyOnloadC>();
    minimap.AddComponentWith<kit::MinimapCamera>([&](kit::MinimapCamera& m) {
        m.screenRect = kMinimapCorner;
        m.target = engine::Handle<GameObject>(horse);
    });
    // Free mode's shots keep clear of it, and its story flags hold it.
    freemode::GlobalConditionC::mainPlayer = engine::Handle<GameObject>(horse);
}

}  // namespace content
