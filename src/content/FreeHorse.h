// The player's horse as free mode's character (tag "Player"): its animator, its stats, its bag
// and quest log, its kicks-and-bite combo and its three skills, the enemy's health bar, the
// region switch it carries between the zones, and its own canvas (stamina bar, action button,
// aim mark, enemy bar) that hands itself to those parts. The database object "Database" holds
// the records they read: the items, the skills, the recipes, the quests.
#pragma once

#include <memory>

#include "SceneBuild.h"
#include "WorldLook.h"
#include "animation/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace content {

struct FreeHorse {
    // The ids of the records, as the bag and the skill window hold them.
    struct Item {
        static constexpr int kApple = 1, kCarrot = 2, kOats = 3;
    };
    struct Gear {
        static constexpr int kHorseshoes = 1, kBarding = 2, kSaddleBags = 3;
    };
    struct Skill {
        static constexpr int kStamp = 1, kWhinny = 2, kCallFoal = 3;
    };
    // Where its minimap draws, as shares of the screen: the top-right corner below Pause and Home.
    static constexpr engine::Rect kMinimapCorner{
        .x = 0.80f, .y = 0.14f, .width = 0.18f, .height = 0.27f};
    // Its first level: fights last a few kicks each way.
    // Its name among the selectable characters.
    static constexpr const char* kCharacterName = "Horse";
    static constexpr int kHealth = 200, kMana = 60, kAttack = 16, kDefence = 4;

    // Standing, walking (the stick's floats), the jump, the combo's kicks and bite, the skills'
    // states, the meal and the celebration of the levels' horse, and the weapon change.
    static std::shared_ptr<const animation::AnimatorController> Animator();
    // Everything free mode adds to the horse (built with its controller and animator).
    static void Equip(SceneBuild& build, engine::GameObject& horse, const WorldLook& look,
                      const engine::TemplateRef& figure);
    // "Database": the item, skill, crafting and quest records.
    static void BuildDatabase(SceneBuild& build, const WorldLook& look,
                              const engine::TemplateRef& figure);
    // The foal called as a pet: it follows the horse and kicks its enemies.
    static engine::TemplateRef PetFoal(const WorldLook& look, const engine::TemplateRef& figure);
};

}  // namespace content
