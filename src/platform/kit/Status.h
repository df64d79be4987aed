// The action-RPG kit's status component: the stats of a character that can be hurt (the horse,
// enemies, the free-mode character, allies, pets) and the totals derived from them. How damage
// and death play out is the game's own rule, so the damage operations and the start step are
// left to the game's status component, which derives from this one; kit parts (attack volumes,
// shots, heals) reach a character through this face.
//
// [SECTION] stats: base, equipment (add…) and buff (buff…) values, their totals
// [SECTION] healing, buffs and stuns: timed, one of each kind at a time
// [SECTION] experience and levels
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "HiddenStat.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Template.h"

namespace kit {

class Status : public engine::Component {
public:
    static constexpr int kElements = 5;
    // What one level up gives: base stats raised, points to spend.
    static constexpr int kLevelHealth = 10;
    static constexpr int kLevelMana = 5;
    static constexpr int kLevelStat = 1;  // to each of atk, def, matk and mdef
    static constexpr int kLevelStatusPoints = 5;
    static constexpr int kLevelSkillPoints = 1;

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
    HiddenStat hiddenStatus;
    std::string sendMsgWhenDead;  // sent to the character's own object when it dies
    engine::TemplateRef deathBody;
    float Tempvalue = 0;  // the health at start
    engine::Handle<engine::GameObject> mainModel;
    bool useMecanim = true;
    std::string spawnPointName;
    bool freeze = false;   // cannot act
    bool silence = false;  // cannot cast

    // Physical and magic damage; each returns what the hit's damage popup shows.
    virtual std::string OnDamage(int amount, int element) = 0;
    virtual std::string OnMagicDamage(int amount, int element) = 0;
    // Ends the character.
    virtual void Death() = 0;

    // Recomputes the totals after base values changed; health and mana stay within them.
    void CalculateStatus();
    int totalAtk() const { return totalAtk_; }
    int totalDef() const { return totalDef_; }
    int totalMatk() const { return totalMatk_; }
    int totalMdef() const { return totalMdef_; }
    // The entry of `elementEffective` for `element`; an element it has no entry for takes
    // normal damage (100), with a log line, rather than reading past the table.
    int Effective(int element) const;

    // Adds health and mana, up to the totals; a dead character is not healed, and amounts
    // below 0 add nothing.
    void Heal(int hp, int mp);
    // Starts a timed buff of `amount` for `duration` seconds: 1 barrier (defence), 2 magic
    // barrier (magic defence), 3 brave (attack), 4 faith (magic attack). A buff of a kind that
    // is already running replaces it: the old amount goes, the new one counts from now.
    void ApplyBuff(int buff, float duration, int amount);
    // `freeze` (or `silence`) for `seconds`, then cleared; a new one replaces a running one.
    void FreezeFor(float seconds);
    void SilenceFor(float seconds);
    // Whether a buff of that kind is running.
    bool BuffRunning(int buff) const;

    // Adds experience; each time it reaches `maxExp` the character goes up a level, keeping
    // what is left over, so one large gain can raise several levels.
    void gainEXP(int amount);

protected:
    // Running buffs and stuns end with the character's activity: a hidden or dead character
    // keeps none for ever.
    void OnDisable() override;

private:
    // A buff or stun that runs: its timer and, for a buff, what it added.
    struct Timed {
        engine::RoutineId timer{};
        bool running = false;
        int amount = 0;
    };
    static constexpr int kBuffKinds = 4;

    int* BuffValue(int buff);
    bool CanStartTimer(std::string_view what);
    void StartTimer(Timed& timed, float seconds, std::function<void()> end);
    void EndBuff(int buff);
    void Stun(bool& flag, Timed& timed, float seconds, std::string_view what);
    void LevelUp();

    int totalAtk_ = 0, totalDef_ = 0, totalMatk_ = 0, totalMdef_ = 0;
    std::array<Timed, kBuffKinds> buffs_{};  // index: buff number − 1
    Timed frozen_, silenced_;
};

}  // namespace kit
