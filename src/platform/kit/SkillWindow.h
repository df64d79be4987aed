// The skill window, on the character: which skills it has learned (`skillListSlot`) and which
// of them sit on the shortcuts (`skill`, one skill id per shortcut of the attack trigger).
// Skill ids index the skill table (SkillDataC) on `database`; id 0 is an empty shortcut.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace kit {

class SkillWindow final : public engine::Component {
public:
    engine::Handle<engine::GameObject> database;  // carries the SkillDataC
    std::vector<int> skill{0, 0, 0};              // skill id per shortcut
    std::vector<int> skillListSlot;               // learned skill ids

    // Puts the learned skill `listIndex` of `skillListSlot` on shortcut `shortcut`, then
    // rebuilds the shortcuts.
    void AssignSkill(int shortcut, int listIndex);
    // Rebuilds the attack trigger's shortcuts from `skill`; an unknown id leaves an empty one.
    void AssignAllSkill();

protected:
    void Start() override;
};

}  // namespace kit
