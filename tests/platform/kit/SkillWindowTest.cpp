// The skill window: the shortcuts the attack trigger casts are rebuilt from the skill ids on
// them, read from the skill table.
#include <gtest/gtest.h>

#include "CharacterScene.h"
#include "kit/SkillDataC.h"
#include "kit/SkillWindow.h"

namespace kit::testing {
namespace {

class SkillWindowTest : public ::testing::Test {
protected:
    SkillWindowTest() {
        engine::GameObject& database = s.e.CreateObject("Database");
        database.AddComponentWith<SkillDataC>([](SkillDataC& d) {
            d.skill = {{},
                       {.skillName = "Stamp", .manaCost = 20},
                       {.skillName = "Whinny", .manaCost = 30},
                       {.skillName = "Call the foal", .manaCost = 40}};
        });
        window = &s.horse.AddComponentWith<SkillWindow>([&](SkillWindow& w) {
            w.database = engine::Handle<engine::GameObject>(database);
            w.skill = {2, 0, 1};
            w.skillListSlot = {1, 2, 3};
        });
        s.RunFrames(1);
    }
    std::vector<std::string> ShortcutNames() const {
        std::vector<std::string> names;
        for (const SkillSetting& skill : s.trigger->skill)
            names.push_back(skill.skillName);
        return names;
    }
    CharacterScene s;
    SkillWindow* window = nullptr;
};

TEST_F(SkillWindowTest, TheShortcutsAreBuiltAtTheStart) {
    EXPECT_EQ(ShortcutNames(), (std::vector<std::string>{"Whinny", "", "Stamp"}));
    EXPECT_EQ(s.trigger->skill[0].manaCost, 30);
}

TEST_F(SkillWindowTest, ALearnedSkillGoesOnAShortcut) {
    window->AssignSkill(1, 2);
    EXPECT_EQ(ShortcutNames(), (std::vector<std::string>{"Whinny", "Call the foal", "Stamp"}));
}

TEST_F(SkillWindowTest, AnUnknownSkillIdLeavesAnEmptyShortcut) {
    window->skill = {7, 3, 0};
    window->AssignAllSkill();
    EXPECT_EQ(ShortcutNames(), (std::vector<std::string>{"", "Call the foal", ""}));
    EXPECT_EQ(s.LogLineCount("SkillWindow: no skill 7 in the skill table"), 1);
}

TEST_F(SkillWindowTest, AnOutOfRangeAssignmentIsLoggedAndChangesNothing) {
    window->AssignSkill(4, 0);
    window->AssignSkill(0, 9);
    EXPECT_EQ(ShortcutNames(), (std::vector<std::string>{"Whinny", "", "Stamp"}));
    EXPECT_EQ(s.LogCount("SkillWindow: cannot put learned skill"), 2);
}

}  // namespace
}  // namespace kit::testing
