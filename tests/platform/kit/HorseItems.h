// A small item table of a horse's things, and a horse that carries a bag, a status and a quest
// log, for the tests of the inventory and the quests.
#pragma once

#include "KitScene.h"
#include "engine/Template.h"
#include "kit/Inventory.h"
#include "kit/ItemData.h"
#include "kit/QuestData.h"
#include "kit/QuestProgress.h"

namespace kit::testing {

// Ids of the table below.
struct HorseItem {
    static constexpr int kApple = 1, kCarrot = 2, kSaltLick = 3, kOldKey = 4;
};
struct HorseGear {
    static constexpr int kHorseshoes = 1, kBarding = 2, kSaddleBags = 3, kIronShoes = 4,
                         kKickingShoes = 5;
};

inline void FillHorseItems(ItemDataC& table) {
    table.usableItem = std::vector<Usable>(5);
    table.usableItem[HorseItem::kApple] = {.itemName = "Apple", .hpRecover = 20};
    table.usableItem[HorseItem::kCarrot] = {
        .itemName = "Carrot", .hpRecover = 10, .mpRecover = 5, .atkPlus = 1};
    table.usableItem[HorseItem::kSaltLick] = {
        .itemName = "Salt lick", .defPlus = 1, .mdefPlus = 2, .sendMsg = "Lick"};
    table.usableItem[HorseItem::kOldKey] = {.itemName = "Old key", .unusable = true};

    table.equipment = std::vector<Equip>(6);
    table.equipment[HorseGear::kHorseshoes] = {
        .itemName = "Horseshoes", .attack = 0, .defense = 2, .EquipmentType = EqType::Boots};
    table.equipment[HorseGear::kBarding] = {.itemName = "Leather barding",
                                            .attack = 0,
                                            .defense = 4,
                                            .magicDefense = 1,
                                            .hpBonus = 20,
                                            .EquipmentType = EqType::Armor};
    table.equipment[HorseGear::kSaddleBags] = {
        .itemName = "Saddle bags", .attack = 0, .mpBonus = 10, .EquipmentType = EqType::Accessory};
    table.equipment[HorseGear::kIronShoes] = {
        .itemName = "Iron horseshoes", .attack = 1, .defense = 5, .EquipmentType = EqType::Boots};
    table.equipment[HorseGear::kKickingShoes] = {
        .itemName = "Kicking shoes",
        .model = engine::MakeTemplate("KickingShoesModel", [](engine::GameObject&) {}),
        .weaponType = 2,
        .attack = 6,
        .magicAttack = 1,
        .EquipmentType = EqType::Weapon};
}

struct HorseScene : KitScene {
    engine::GameObject& database = e.CreateObject("Database");
    ItemDataC& items = database.AddComponentWith<ItemDataC>(FillHorseItems);
    QuestData& quests = database.AddComponent<QuestData>();
    engine::GameObject& horse = e.CreateObject("Horse");
    RecordingStatus& status = horse.AddComponent<RecordingStatus>();
    Inventory& bag =
        horse.AddComponentWith<Inventory>([this](Inventory& i) { i.database = database; });
    QuestProgress& questLog = horse.AddComponentWith<QuestProgress>(
        [this](QuestProgress& q) { q.questDataBase = database; });
};

}  // namespace kit::testing
