#include "TempCharacterSave.h"

#include <variant>
#include <vector>

#include "game/PrefKeys.h"
#include "kit/Inventory.h"
#include "kit/QuestProgress.h"
#include "kit/SkillWindow.h"
#include "kit/Status.h"

namespace freemode {

namespace {

using game::Keys;

// The base values of the status component, in the order of the save's table.
struct StatusKey {
    std::string_view key;
    int kit::Status::*field;
};
constexpr StatusKey kStatusKeys[] = {
    {Keys::TempPlayerLevel, &kit::Status::level},
    {Keys::TempID, &kit::Status::characterId},
    {Keys::TempPlayerATK, &kit::Status::atk},
    {Keys::TempPlayerDEF, &kit::Status::def},
    {Keys::TempPlayerMATK, &kit::Status::matk},
    {Keys::TempPlayerMDEF, &kit::Status::mdef},
    {Keys::TempPlayerEXP, &kit::Status::exp},
    {Keys::TempPlayerMaxEXP, &kit::Status::maxExp},
    {Keys::TempPlayerMaxHP, &kit::Status::maxHealth},
    {Keys::TempPlayerMaxMP, &kit::Status::maxMana},
    {Keys::TempPlayerSTP, &kit::Status::statusPoint},
    {Keys::TempPlayerSKP, &kit::Status::skillPoint},
};

// What is worn besides the weapon, which the retry puts on through the inventory.
struct WornKey {
    std::string_view key;
    int kit::Inventory::*field;
};
constexpr WornKey kWornKeys[] = {
    {Keys::TempSubEquip, &kit::Inventory::subWeaponEquip},
    {Keys::TempArmoEquip, &kit::Inventory::armorEquip},
    {Keys::TempAccEquip, &kit::Inventory::accessoryEquip},
};

int Count(const std::vector<int>& entries) {
    return static_cast<int>(entries.size());
}

void SaveArray(engine::PrefStore& prefs, std::string_view stem, const std::vector<int>& entries) {
    for (int i = 0; i < Count(entries); ++i)
        prefs.SetInt(Keys::Indexed(stem, i), entries[static_cast<std::size_t>(i)]);
}

void NoComponent(engine::Log& log, const engine::GameObject& character, std::string_view what) {
    log.Error("Temp save: " + character.name() + " has no " + std::string(what) +
              "; its values are not saved");
}

const char* TypeName(const engine::PrefStore::Value& value) {
    if (std::holds_alternative<std::int32_t>(value))
        return "an int";
    if (std::holds_alternative<float>(value))
        return "a float";
    return "a string";
}

}  // namespace

void SavePlayerPosition(const engine::GameObject& character, engine::PrefStore& prefs) {
    const engine::Vec3 at = character.transform().position();
    prefs.SetFloat(Keys::PlayerX, at.x);
    prefs.SetFloat(Keys::PlayerY, at.y);
    prefs.SetFloat(Keys::PlayerZ, at.z);
}

void SaveTempCharacter(const engine::GameObject& character, engine::PrefStore& prefs,
                       engine::Log& log) {
    if (const auto* status = character.GetComponent<kit::Status>()) {
        for (const StatusKey& k : kStatusKeys)
            prefs.SetInt(k.key, status->*k.field);
        prefs.SetString(Keys::TempName, status->characterName);
    } else {
        NoComponent(log, character, "status component");
    }
    if (const auto* inventory = character.GetComponent<kit::Inventory>()) {
        prefs.SetInt(Keys::TempCash, inventory->cash);
        SaveArray(prefs, Keys::TempItem, inventory->itemSlot);
        SaveArray(prefs, Keys::TempItemQty, inventory->itemQuantity);
        SaveArray(prefs, Keys::TempEquipm, inventory->equipment);
        for (const WornKey& k : kWornKeys)
            prefs.SetInt(k.key, inventory->*k.field);
        prefs.SetInt(Keys::TempWeaEquip, inventory->weaponEquip);
    } else {
        NoComponent(log, character, "inventory");
    }
    if (const auto* quests = character.GetComponent<kit::QuestProgress>()) {
        prefs.SetInt(Keys::TempQuestSize, Count(quests->questProgress));
        SaveArray(prefs, Keys::TempQuestp, quests->questProgress);
        prefs.SetInt(Keys::TempQuestSlotSize, Count(quests->questSlot));
        SaveArray(prefs, Keys::TempQuestslot, quests->questSlot);
    } else {
        NoComponent(log, character, "quest progress");
    }
    if (const auto* skills = character.GetComponent<kit::SkillWindow>()) {
        SaveArray(prefs, Keys::TempSkill, skills->skill);
        SaveArray(prefs, Keys::TempSkillList, skills->skillListSlot);
    } else {
        NoComponent(log, character, "skill window");
    }
}

// [SECTION] reading back ---------------------------------------------------------------------

void TempCharacterLoad::Missing(std::string_view key, std::string_view wanted,
                                const std::string& kept) const {
    const engine::PrefStore::Value* value = prefs_.Find(key);
    const std::string found =
        value ? std::string(TypeName(*value)) + " instead" : std::string("nothing");
    log_.Error("Temp save: \"" + std::string(key) + "\" holds " + found + " of " +
               std::string(wanted) + "; the character keeps " + kept);
}

int TempCharacterLoad::Int(std::string_view key, int fallback) const {
    const engine::PrefStore::Value* value = prefs_.Find(key);
    if (value && std::holds_alternative<std::int32_t>(*value))
        return std::get<std::int32_t>(*value);
    Missing(key, "an int", std::to_string(fallback));
    return fallback;
}

float TempCharacterLoad::Float(std::string_view key, float fallback) const {
    const engine::PrefStore::Value* value = prefs_.Find(key);
    if (value && std::holds_alternative<float>(*value))
        return std::get<float>(*value);
    Missing(key, "a float", std::to_string(fallback));
    return fallback;
}

std::string TempCharacterLoad::String(std::string_view key, const std::string& fallback) const {
    const engine::PrefStore::Value* value = prefs_.Find(key);
    if (value && std::holds_alternative<std::string>(*value))
        return std::get<std::string>(*value);
    Missing(key, "a string", "\"" + fallback + "\"");
    return fallback;
}

int TempCharacterLoad::Size(std::string_view key, int fallback) const {
    const int size = Int(key, fallback);
    if (size >= 0 && size <= kMaxSavedEntries)
        return size;
    log_.Error("Temp save: \"" + std::string(key) + "\" holds " + std::to_string(size) +
               ", not a length from 0 to " + std::to_string(kMaxSavedEntries) +
               "; the character keeps " + std::to_string(fallback));
    return fallback;
}

void TempCharacterLoad::Fill(std::string_view stem, std::vector<int>& entries) const {
    for (int i = 0; i < Count(entries); ++i) {
        int& entry = entries[static_cast<std::size_t>(i)];
        entry = Int(Keys::Indexed(stem, i), entry);
    }
}

engine::Vec3 TempCharacterLoad::Position(engine::Vec3 fallback) const {
    return {Float(Keys::PlayerX, fallback.x), Float(Keys::PlayerY, fallback.y) + 0.2f,
            Float(Keys::PlayerZ, fallback.z)};
}

void TempCharacterLoad::Status(kit::Status& status) const {
    for (const StatusKey& k : kStatusKeys)
        status.*k.field = Int(k.key, status.*k.field);
    status.characterName = String(Keys::TempName, status.characterName);
    status.health = status.maxHealth;
    status.mana = status.maxMana;
}

void TempCharacterLoad::Inventory(kit::Inventory& inventory) const {
    inventory.cash = Int(Keys::TempCash, inventory.cash);
    Fill(Keys::TempItem, inventory.itemSlot);
    Fill(Keys::TempItemQty, inventory.itemQuantity);
    Fill(Keys::TempEquipm, inventory.equipment);
    const int templateWeapon = inventory.weaponEquip;
    inventory.weaponEquip = 0;
    for (const WornKey& k : kWornKeys)
        inventory.*k.field = Int(k.key, inventory.*k.field);
    // A bag index beyond the equipment: the weapon is put on without taking it from the bag.
    if (const int weapon = Int(Keys::TempWeaEquip, templateWeapon); weapon != 0)
        inventory.EquipItem(weapon, Count(inventory.equipment) + 5);
    else
        inventory.RemoveWeaponMesh();
}

void TempCharacterLoad::QuestProgress(kit::QuestProgress& quests) const {
    const auto refill = [this](std::string_view sizeKey, std::string_view stem,
                               std::vector<int>& entries) {
        const std::vector<int> kept = entries;
        entries.assign(static_cast<std::size_t>(Size(sizeKey, Count(kept))), 0);
        for (int i = 0; i < Count(entries); ++i) {
            const int fallback = i < Count(kept) ? kept[static_cast<std::size_t>(i)] : 0;
            entries[static_cast<std::size_t>(i)] = Int(Keys::Indexed(stem, i), fallback);
        }
    };
    refill(Keys::TempQuestSize, Keys::TempQuestp, quests.questProgress);
    refill(Keys::TempQuestSlotSize, Keys::TempQuestslot, quests.questSlot);
}

void TempCharacterLoad::SkillWindow(kit::SkillWindow& skills) const {
    Fill(Keys::TempSkill, skills.skill);
    Fill(Keys::TempSkillList, skills.skillListSlot);
    skills.AssignAllSkill();
}

}  // namespace freemode
