#include "Status.h"

#include <algorithm>

#include "engine/Engine.h"

namespace kit {

void Status::CalculateStatus() {
    totalAtk_ = atk + addAtk + buffAtk;
    totalDef_ = def + addDef + buffDef;
    totalMatk_ = matk + addMatk + buffMatk;
    totalMdef_ = mdef + addMdef + buffMdef;
    totalMaxHealth = maxHealth + addMaxHealth;
    totalMaxMana = maxMana + addMaxMana;
    health = std::min(health, totalMaxHealth);
    mana = std::min(mana, totalMaxMana);
}

void Status::Heal(int hp, int mp) {
    if (dead)
        return;
    health = std::clamp(health + std::max(hp, 0), 0, std::max(totalMaxHealth, health));
    mana = std::clamp(mana + std::max(mp, 0), 0, std::max(totalMaxMana, mana));
}

namespace {

int* BuffValue(Status& s, int buff) {
    switch (buff) {
        case 1:
            return &s.buffDef;
        case 2:
            return &s.buffMdef;
        case 3:
            return &s.buffAtk;
        case 4:
            return &s.buffMatk;
        default:
            return nullptr;
    }
}

}  // namespace

void Status::ApplyBuff(int buff, float duration, int amount) {
    int* value = BuffValue(*this, buff);
    if (!value) {
        log().Error(gameObject().name() + ": no buff " + std::to_string(buff));
        return;
    }
    *value += amount;
    CalculateStatus();
    StartCoroutine(EndBuffAfter(buff, duration, amount));
}

engine::Routine Status::EndBuffAfter(int buff, float duration, int amount) {
    co_await engine::WaitForSeconds{duration};
    if (int* value = BuffValue(*this, buff))
        *value -= amount;
    CalculateStatus();
}

void Status::gainEXP(int amount) {
    if (dead || amount <= 0)
        return;
    exp += amount;
    while (maxExp > 0 && exp >= maxExp) {
        exp -= maxExp;
        LevelUp();
    }
}

void Status::LevelUp() {
    ++level;
    maxExp = maxExp + maxExp / 4;
    statusPoint += 5;
    skillPoint += 1;
    CalculateStatus();
    health = totalMaxHealth;
    mana = totalMaxMana;
    log().Info(gameObject().name() + " is now level " + std::to_string(level));
}

int Status::Effective(int element) const {
    if (element >= 0 && element < static_cast<int>(elementEffective.size()))
        return elementEffective[static_cast<std::size_t>(element)];
    log().Error(gameObject().name() + ": no element " + std::to_string(element) +
                " in elementEffective; taking normal damage");
    return 100;
}

}  // namespace kit
