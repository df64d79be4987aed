// The action-RPG kit's status component: the stats of a character that can be hurt (the horse,
// enemies, the free-mode character, allies, pets) and the totals derived from them. How damage
// and death play out is the game's own rule, so the damage operations and the start step are
// left to the game's status component, which derives from this one; kit parts (attack volumes,
// shots) reach a character through this face.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Template.h"

namespace kit {

// Stats the character sheet does not show.
struct HiddenStatus {
    int autoGuard = 0;  // percent: the chance to guard a hit
};

class Status : public engine::Component {
public:
    static constexpr int kElements = 5;

    std::string characterName;  // when set, also the name of the character's object
    int characterId = 0;
    int level = 1;
    int atk = 5, def = 0, matk = 0, mdef = 0;
    int addAtk = 0, addDef = 0, addMatk = 0, addMdef = 0;      // from equipment
    int buffAtk = 0, buffDef = 0, buffMatk = 0, buffMdef = 0;  // from running buffs
    int exp = 0, maxExp = 100;
    int maxHealth = 100, totalMaxHealth = 100, health = 100;
    int maxMana = 0, totalMaxMana = 0, mana = 0;
    int addMaxHealth = 0, addMaxMana = 0;  // from equipment
    int statusPoint = 0, skillPoint = 0;
    // Percent of magic damage taken, by element (100 = normal).
    std::vector<int> elementEffective = std::vector<int>(kElements, 100);
    bool dead = false;
    bool immortal = false;
    bool dodge = false;
    bool block = false;
    HiddenStatus hiddenStatus;
    std::string sendMsgWhenDead;  // sent to the character's own object when it dies
    engine::TemplateRef deathBody;
    float Tempvalue = 0;  // the health at start
    engine::Handle<engine::GameObject> mainModel;
    bool useMecanim = true;
    std::string spawnPointName;
    bool freeze = false;
    bool silence = false;

    // Physical and magic damage; each returns what the hit's damage popup shows.
    virtual std::string OnDamage(int amount, int element) = 0;
    virtual std::string OnMagicDamage(int amount, int element) = 0;
    // Ends the character.
    virtual void Death() = 0;

    // Recomputes the totals after base values changed; health and mana stay within them.
    void CalculateStatus();
    // Adds health and mana, up to the totals; a dead character is not healed.
    void Heal(int hp, int mp);
    // Starts a timed buff of `amount` for `duration` seconds: 1 barrier (defence), 2 magic
    // barrier (magic defence), 3 brave (attack), 4 faith (magic attack).
    void ApplyBuff(int buff, float duration, int amount);
    // Adds experience; each time it reaches `maxExp` the character goes up a level.
    void gainEXP(int amount);
    int totalAtk() const { return totalAtk_; }
    int totalDef() const { return totalDef_; }
    int totalMatk() const { return totalMatk_; }
    int totalMdef() const { return totalMdef_; }
    // The entry of `elementEffective` for `element`; an element it has no entry for takes
    // normal damage (100), with a log line, rather than reading past the table.
    int Effective(int element) const;

private:
    engine::Routine EndBuffAfter(int buff, float duration, int amount);
    void LevelUp();

    int totalAtk_ = 0, totalDef_ = 0, totalMatk_ = 0, totalMdef_ = 0;
};

}  // namespace kit
