// The free-mode character's save: its values under the "Temp" keys, written at each placement,
// checkpoint and death, and read back by the retry so that the rebuilt character is the one
// last saved. The position keys ("PlayerX", "PlayerY", "PlayerZ") are written apart: only
// placements and checkpoints move the place a retry starts from, not the spot of a death.
//
// A key that is missing or holds another type (a hand-edited save) is logged and the restored
// character keeps the template's own value; a saved array length outside 0..kMaxSavedEntries is
// logged and the template's length is kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/PrefStore.h"

namespace kit {
class Inventory;
class QuestProgress;
class SkillWindow;
class Status;
}  // namespace kit

namespace freemode {

// Writes the character's position to "PlayerX", "PlayerY" and "PlayerZ".
void SavePlayerPosition(const engine::GameObject& character, engine::PrefStore& prefs);
// Writes every "Temp" key from the character's status, inventory, quest progress and skill
// window; a missing component is logged and its keys are left as they were.
void SaveTempCharacter(const engine::GameObject& character, engine::PrefStore& prefs,
                       engine::Log& log);

// Reads the "Temp" keys back into a freshly built character.
class TempCharacterLoad {
public:
    static constexpr int kMaxSavedEntries = 1000;

    TempCharacterLoad(const engine::PrefStore& prefs, engine::Log& log)
        : prefs_(prefs), log_(log) {}

    // The saved position, 0.2 units higher; a missing coordinate is `fallback`'s.
    engine::Vec3 Position(engine::Vec3 fallback) const;
    // Level, id, name, base stats, experience, points; full health and mana.
    void Status(kit::Status& status) const;
    // Cash, bag, equipment in the bag and what is worn; the weapon is put on (or its model
    // taken off) as the save says.
    void Inventory(kit::Inventory& inventory) const;
    // The progress of every quest and the quest log, at their saved lengths.
    void QuestProgress(kit::QuestProgress& quests) const;
    // The shortcuts and the learned skills over their current lengths; the shortcuts are then
    // rebuilt.
    void SkillWindow(kit::SkillWindow& skills) const;

private:
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    std::string String(std::string_view key, const std::string& fallback) const;
    // A saved array length, or `fallback` (the template's) when it is missing or unlikely.
    int Size(std::string_view key, int fallback) const;
    // Entry i of `entries` from stem + i, for every entry it has.
    void Fill(std::string_view stem, std::vector<int>& entries) const;
    void Missing(std::string_view key, std::string_view wanted, const std::string& kept) const;

    const engine::PrefStore& prefs_;
    engine::Log& log_;
};

}  // namespace freemode
