// Free mode's character as the tests build it: a template with a status, an inventory, quest
// progress and a skill window, beside a database object with a quest table of three quests
// and an item table with one weapon. The status only records; damage rules are not tested here.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "kit/Inventory.h"
#include "kit/ItemData.h"
#include "kit/QuestData.h"
#include "kit/QuestProgress.h"
#include "kit/SkillWindow.h"
#include "kit/Status.h"

namespace freemode::testing {

class PlainStatus final : public kit::Status {
public:
    std::string OnDamage(int amount, int) override { return std::to_string(amount); }
    std::string OnMagicDamage(int amount, int) override { return std::to_string(amount); }
    void Death() override { dead = true; }
};

// The database: quests 1 ("Lost foal", finish 5), 2 ("Wolves", finish 3), 3 ("Lake", finish
// 1); weapon 1 ("Hoof guard").
inline engine::GameObject& AddDatabase(engine::Engine& e) {
    engine::GameObject& database = e.CreateObject("Database");
    database.AddComponentWith<kit::QuestData>([](kit::QuestData& q) {
        q.questData = {
            {},
            {.questName = "Lost foal", .description = "Find the foal", .finishProgress = 5},
            {.questName = "Wolves", .description = "Chase the wolves", .finishProgress = 3},
            {.questName = "Lake", .description = "Cross the lake", .finishProgress = 1}};
    });
    database.AddComponentWith<kit::ItemDataC>([](kit::ItemDataC& items) {
        items.equipment = {
            {},
            {.itemName = "Hoof guard", .attack = 4},
            {.itemName = "Blanket", .defense = 2, .EquipmentType = kit::EqType::Armor}};
    });
    return database;
}

// The character template, tagged "Player", with 20 bag slots and 10 quest slots.
inline engine::TemplateRef CharacterTemplate(engine::GameObject& database) {
    const engine::Handle<engine::GameObject> db(&database);
    return engine::MakeTemplate("Character", [db](engine::GameObject& root) {
        root.SetTag("Player");
        root.AddComponentWith<PlainStatus>([](PlainStatus& s) {
            s.level = 1;
            s.maxHealth = 100;
            s.health = 100;
        });
        root.AddComponentWith<kit::Inventory>([db](kit::Inventory& inventory) {
            inventory.database = db;
            inventory.itemSlot.assign(20, 0);
            inventory.itemQuantity.assign(20, 0);
            inventory.equipment.assign(4, 0);
        });
        root.AddComponentWith<kit::QuestProgress>([db](kit::QuestProgress& quests) {
            quests.questDataBase = db;
            quests.questSlot.assign(10, 0);
        });
        root.AddComponentWith<kit::SkillWindow>([](kit::SkillWindow& skills) {
            skills.skillListSlot = {0, 0};
        });
    });
}

}  // namespace freemode::testing
