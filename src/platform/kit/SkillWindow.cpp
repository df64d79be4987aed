#include "SkillWindow.h"

#include <fmt/format.h>

#include "AttackTrigger.h"
#include "SkillDataC.h"
#include "engine/Engine.h"

namespace kit {

void SkillWindow::Start() {
    AssignAllSkill();
}

void SkillWindow::AssignSkill(int shortcut, int listIndex) {
    if (shortcut < 0 || shortcut >= static_cast<int>(skill.size()) || listIndex < 0 ||
        listIndex >= static_cast<int>(skillListSlot.size())) {
        engine().log().Info(fmt::format("SkillWindow: cannot put learned skill {} on shortcut {}",
                                        listIndex, shortcut));
        return;
    }
    skill[shortcut] = skillListSlot[listIndex];
    AssignAllSkill();
}

void SkillWindow::AssignAllSkill() {
    auto* trigger = gameObject().GetComponent<AttackTrigger>();
    if (!trigger) {
        engine().log().Info("SkillWindow: " + gameObject().name() + " has no AttackTrigger");
        return;
    }
    const SkillDataC* table = database ? database->GetComponent<SkillDataC>() : nullptr;
    if (!table)
        engine().log().Info("SkillWindow: the database has no SkillDataC");
    trigger->skill.assign(skill.size(), SkillSetting{});
    for (std::size_t i = 0; i < skill.size(); ++i) {
        const int id = skill[i];
        if (id == 0 || !table)
            continue;
        if (id < 0 || id >= static_cast<int>(table->skill.size())) {
            engine().log().Info(fmt::format("SkillWindow: no skill {} in the skill table", id));
            continue;
        }
        trigger->skill[i] = table->skill[id];
    }
}

}  // namespace kit
