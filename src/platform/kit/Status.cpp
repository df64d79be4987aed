/*
 * Derives the totals on request: after a base, equipment or buff value changes, they keep their
 * old values until CalculateStatus runs again.
 */
#include "Status.h"

#include <algorithm>

#include "engine/Engine.h"

namespace kit {

void Status::CalculateStatus() {
    totalAtk_ = atk + addAtk + buffAtk;
    totalDef_ = def + addDef + buffDef;
    totalMatk_ = matk + addMatk + buffMatk;
    totalMdef_ = mdef + addMdef + buffMdef;
    totalMaxHealth = maxHealth;
    totalMaxMana = maxMana;
    // Capped only from above: 100 health under a maximum of 80 becomes 80, while a raised maximum
    // heals nothing.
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

}  // namespace kit
