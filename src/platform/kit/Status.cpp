#include "Status.h"

#include <algorithm>
#include <climits>

#include "engine/Engine.h"

namespace kit {

namespace {

engine::Routine After(float seconds, std::function<void()> end) {
    co_await engine::WaitForSeconds{seconds};
    end();
}

// Adds without wrapping past the top of the range.
int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::min<long long>(static_cast<long long>(a) + b, INT_MAX));
}

}  // namespace

// [SECTION] stats ----------------------------------------------------------------------------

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

int Status::Effective(int element) const {
    if (element >= 0 && element < static_cast<int>(elementEffective.size()))
        return elementEffective[static_cast<std::size_t>(element)];
    log().Error(gameObject().name() + ": no element " + std::to_string(element) +
                " in elementEffective; taking normal damage");
    return 100;
}

// [SECTION] healing, buffs and stuns ----------------------------------------------------------

void Status::Heal(int hp, int mp) {
    if (dead)
        return;
    // Health above the total (set by hand) is not cut down by a heal.
    health =
        std::clamp(SaturatingAdd(health, std::max(hp, 0)), 0, std::max(totalMaxHealth, health));
    mana = std::clamp(SaturatingAdd(mana, std::max(mp, 0)), 0, std::max(totalMaxMana, mana));
}

int* Status::BuffValue(int buff) {
    switch (buff) {
        case 1:
            return &buffDef;
        case 2:
            return &buffMdef;
        case 3:
            return &buffAtk;
        case 4:
            return &buffMatk;
        default:
            return nullptr;
    }
}

bool Status::BuffRunning(int buff) const {
    return buff >= 1 && buff <= kBuffKinds && buffs_[static_cast<std::size_t>(buff - 1)].running;
}

// A timer cannot run on a hidden character, and an effect without its end would stay for ever.
bool Status::CanStartTimer(std::string_view what) {
    if (isActiveAndEnabled())
        return true;
    log().Error(gameObject().name() + " is hidden or switched off: " + std::string(what) +
                " not started");
    return false;
}

void Status::StartTimer(Timed& timed, float seconds, std::function<void()> end) {
    if (timed.running)
        StopCoroutine(timed.timer);
    timed.running = true;
    timed.timer = StartCoroutine(After(seconds, std::move(end)));
}

void Status::ApplyBuff(int buff, float duration, int amount) {
    int* value = BuffValue(buff);
    if (!value) {
        log().Error(gameObject().name() + ": no buff " + std::to_string(buff));
        return;
    }
    if (!CanStartTimer("buff " + std::to_string(buff)))
        return;
    Timed& timed = buffs_[static_cast<std::size_t>(buff - 1)];
    if (timed.running)
        *value -= timed.amount;  // the newer buff replaces the older one
    *value += amount;
    timed.amount = amount;
    StartTimer(timed, duration, [this, buff] { EndBuff(buff); });
    CalculateStatus();
}

void Status::EndBuff(int buff) {
    Timed& timed = buffs_[static_cast<std::size_t>(buff - 1)];
    if (!timed.running)
        return;
    timed.running = false;
    *BuffValue(buff) -= timed.amount;
    timed.amount = 0;
    CalculateStatus();
}

void Status::Stun(bool& flag, Timed& timed, float seconds, std::string_view what) {
    if (!CanStartTimer(what))
        return;
    flag = true;
    StartTimer(timed, seconds, [&flag, &timed] {
        timed.running = false;
        flag = false;
    });
}

void Status::FreezeFor(float seconds) {
    Stun(freeze, frozen_, seconds, "freeze");
}

void Status::SilenceFor(float seconds) {
    Stun(silence, silenced_, seconds, "silence");
}

void Status::OnDisable() {
    for (int buff = 1; buff <= kBuffKinds; ++buff) {
        if (BuffRunning(buff))
            StopCoroutine(buffs_[static_cast<std::size_t>(buff - 1)].timer);
        EndBuff(buff);
    }
    for (auto [flag, timed] : {std::pair{&freeze, &frozen_}, std::pair{&silence, &silenced_}}) {
        if (!timed->running)
            continue;
        StopCoroutine(timed->timer);
        timed->running = false;
        *flag = false;
    }
}

// [SECTION] experience and levels --------------------------------------------------------------

void Status::gainEXP(int amount) {
    if (dead || amount <= 0)
        return;
    if (maxExp < 1) {
        log().Error(gameObject().name() + ": maxExp " + std::to_string(maxExp) +
                    " is below 1; no experience gained");
        return;
    }
    exp = SaturatingAdd(exp, amount);
    while (exp >= maxExp) {
        exp -= maxExp;
        LevelUp();
    }
}

void Status::LevelUp() {
    ++level;
    // Each level asks a quarter more than the last (at least one more point).
    maxExp = SaturatingAdd(maxExp, std::max(maxExp / 4, 1));
    maxHealth += kLevelHealth;
    maxMana += kLevelMana;
    atk += kLevelStat;
    def += kLevelStat;
    matk += kLevelStat;
    mdef += kLevelStat;
    statusPoint += kLevelStatusPoints;
    skillPoint += kLevelSkillPoints;
    CalculateStatus();
    health = totalMaxHealth;
    mana = totalMaxMana;
    log().Info(gameObject().name() + " is now level " + std::to_string(level));
}

}  // namespace kit
