// One entry of the skill tree: which skill it teaches, what unlocks it and whether the
// character has learned it.
#pragma once

#include <string>
#include <vector>

namespace kit {

struct SkillSlot {
    std::string skillName;
    int skillId = 0;
    std::vector<int> unlockConditionId;  // skill ids that must be learned first
    int unlockLevel = 1;
    int skPointUse = 1;  // skill points the entry costs
    bool learned = false;
    bool locked = false;
};

}  // namespace kit
