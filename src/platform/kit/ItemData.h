// The item table the kit reads: usable items (food, potions) and equipment, each with what the
// shop and the bag show and what it does to the character. It sits on a database object that
// the inventory and the quest table point at. An item id is an index into its array; id 0
// stands for "none" (an empty bag slot, nothing worn), so real items start at 1.
#pragma once

#include <string>
#include <vector>

#include "animation/AnimationClip.h"
#include "audio/AudioClip.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "whileAtk.h"

namespace kit {

// Which of the two item arrays an id refers to.
enum class ItemType {
    Usable = 0,
    Equipment = 1,
};

enum class EqType {
    Weapon = 0,
    Armor = 1,
    Accessory = 2,
    Headgear = 3,
    Gloves = 4,
    Boots = 5,
};

// Percent chances to shrug off each status ailment.
struct Resist {
    int poisonResist = 0;
    int silenceResist = 0;
    int webResist = 0;
    int stunResist = 0;
};

struct Usable {
    std::string itemName;
    std::string icon;        // texture
    std::string iconSprite;  // canvas sprite
    engine::Color spriteColor{1, 1, 1, 1};
    engine::TemplateRef model;
    std::string description;
    std::string description2;
    std::string description3;
    int price = 10;
    int hpRecover = 0;
    int mpRecover = 0;
    int atkPlus = 0;  // permanent raises of the base stats
    int defPlus = 0;
    int matkPlus = 0;
    int mdefPlus = 0;
    bool unusable = false;  // kept in the bag (quest items) but never consumed
    std::string sendMsg;    // sent to the character that uses it; empty = none
};

struct Equip {
    std::string itemName;
    std::string icon;
    std::string iconSprite;
    engine::Color spriteColor{1, 1, 1, 1};
    engine::TemplateRef model;  // shown on the character while worn
    bool assignAllWeapon = true;
    bool canBlock = false;
    std::string description;
    std::string description2;
    std::string description3;
    int price = 10;
    int weaponType = 0;  // the animator's weapon pose
    int attack = 5;
    int defense = 0;
    int magicAttack = 0;
    int magicDefense = 0;
    int hpBonus = 0;
    int mpBonus = 0;
    EqType EquipmentType = EqType::Weapon;
    engine::TemplateRef attackPrefab;
    std::vector<animation::AnimationClip> attackCombo = std::vector<animation::AnimationClip>(3);
    animation::AnimationClip idleAnimation;
    animation::AnimationClip runAnimation;
    animation::AnimationClip rightAnimation;
    animation::AnimationClip leftAnimation;
    animation::AnimationClip backAnimation;
    animation::AnimationClip jumpAnimation;
    animation::AnimationClip jumpUpAnimation;
    animation::AnimationClip blockingAnimation;
    whileAtk whileAttack = whileAtk::MeleeFwd;
    float attackSpeed = 0.18f;
    float attackDelay = 0.12f;
    audio::ClipRef soundEffect;
    Resist statusResist;
    bool canDoubleJump = false;
    int autoGuard = 0;
    int drainTouch = 0;
    int mpReduce = 0;
    int requireItemId = 0;
};

class ItemDataC final : public engine::Component {
public:
    std::vector<Usable> usableItem = std::vector<Usable>(3);
    std::vector<Equip> equipment = std::vector<Equip>(3);

    // The entry of a real item (id 1 and up), or nullptr with a log line naming the id.
    const Usable* FindUsable(int id) const;
    const Equip* FindEquip(int id) const;
};

}  // namespace kit
