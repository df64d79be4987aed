// The action-RPG kit's inventory: the bag of a character (usable items with their quantities,
// pieces of equipment), what it wears, and its cash. Item ids index the item table
// (ItemData.h) on the `database` object; 0 is an empty bag slot or nothing worn.
//
// Wearing a piece adds its bonuses to the status component's equipment values (addAtk, addDef,
// addMatk, addMdef, addMaxHealth, addMaxMana: the sum over everything worn) and shows its
// model on the character.
#pragma once

#include <array>
#include <vector>

#include "ItemData.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace kit {

class Status;

class Inventory final : public engine::Component {
public:
    static constexpr int kBagSlots = 16;

    std::vector<int> itemSlot = std::vector<int>(kBagSlots);      // usable item ids
    std::vector<int> itemQuantity = std::vector<int>(kBagSlots);  // how many of each
    std::vector<int> equipment = std::vector<int>(kBagSlots);     // equipment ids in the bag
    int weaponEquip = 0;
    int subWeaponEquip = 0;
    int armorEquip = 0;
    int accessoryEquip = 0;
    int headgearEquip = 0;
    int glovesEquip = 0;
    int bootsEquip = 0;
    int cash = 0;
    engine::Handle<engine::GameObject> database;  // carries the item table
    // Where the weapon's model shows (a hoof or mouth bone); the character's main model when
    // unset. Other pieces show on the main model.
    engine::Handle<engine::GameObject> weaponHolder;

    // Puts `quantity` of usable item `id` into the bag: onto the slot already holding it, else
    // into the first empty slot. False when the bag has no room or the id is not an item.
    bool AddItem(int id, int quantity);
    // Puts one piece of equipment `id` into the first empty equipment slot; false when none.
    bool AddEquipment(int id);
    // Uses one of the item in bag slot `slot`: heals, raises the base stats by the item's plus
    // values, sends the item's message to this character and takes the item from the bag.
    bool UseItem(int slot);
    // Wears equipment `id`. When `slot` is an index of `equipment` the piece is taken from that
    // bag slot (which must hold it) and the piece worn before goes into its place; otherwise
    // nothing is taken from the bag (a saved game being restored) and the piece worn before
    // goes into the first empty slot (the piece is refused when there is none).
    bool EquipItem(int id, int slot);
    // Takes the weapon's model off the character; what is worn stays worn.
    void RemoveWeaponMesh();
    // Takes up to `quantity` of usable item `id` out of the bag; returns how many it took.
    int RemoveItem(int id, int quantity);

    // The worn id of a kind of equipment.
    int& Worn(EqType kind);
    // The object showing a worn piece's model, if any.
    engine::GameObject* ShownModel(EqType kind) const;

protected:
    // What the character starts wearing (set in the scene, or restored from a save before its
    // first frame) gets its bonuses and its models here.
    void Start() override;

private:
    static constexpr std::size_t kKinds = 6;

    const ItemDataC* Table() const;
    int BagSize() const;
    int SlotOf(int id) const;  // the bag slot holding usable item `id`, or -1
    void TakeFromSlot(int slot, int quantity);
    void ApplyBonuses(const ItemDataC& table);
    void PutOn(const Equip& piece);  // its model, and the animator's weapon pose
    void ShowModel(EqType kind, const Equip& piece);
    void HideModel(EqType kind);
    engine::GameObject& Holder(EqType kind) const;

    std::array<engine::Handle<engine::GameObject>, kKinds> shown_;
};

}  // namespace kit
