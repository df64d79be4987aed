// The kit's inventory: filling the bag, using and removing items, wearing equipment (the
// status totals, swapping pieces, the restore path that takes nothing from the bag) and the
// log lines of ids the table does not have.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "HorseItems.h"

namespace kit::testing {
namespace {

// Answers the messages the inventory sends its character.
class Listener final : public engine::Component {
public:
    Listener() {
        Answer("Lick", [this] { ++licks; });
        Answer("SetWeaponType",
               [this](const std::any& v) { weaponTypes.push_back(std::any_cast<int>(v)); });
    }
    int licks = 0;
    std::vector<int> weaponTypes;
};

class InventoryTest : public ::testing::Test, protected HorseScene {};

TEST_F(InventoryTest, AddItemStacksOnItsSlotOrTakesTheFirstEmptyOne) {
    bag.itemSlot = {0, HorseItem::kCarrot, 0};
    bag.itemQuantity = {0, 2, 0};
    EXPECT_TRUE(bag.AddItem(HorseItem::kCarrot, 3));
    EXPECT_TRUE(bag.AddItem(HorseItem::kApple, 1));
    EXPECT_TRUE(bag.AddItem(HorseItem::kSaltLick, 4));
    EXPECT_EQ(bag.itemSlot,
              (std::vector<int>{HorseItem::kApple, HorseItem::kCarrot, HorseItem::kSaltLick}));
    EXPECT_EQ(bag.itemQuantity, (std::vector<int>{1, 5, 4}));

    EXPECT_FALSE(bag.AddItem(HorseItem::kOldKey, 1)) << "no room left";
    EXPECT_TRUE(bag.AddItem(HorseItem::kApple, 2)) << "a full bag still stacks";
    EXPECT_EQ(bag.itemQuantity[0], 3);
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(InventoryTest, AddEquipmentFillsTheFirstEmptySlotUntilTheBagIsFull) {
    bag.equipment = {HorseGear::kBarding, 0, 0};
    EXPECT_TRUE(bag.AddEquipment(HorseGear::kHorseshoes));
    EXPECT_TRUE(bag.AddEquipment(HorseGear::kHorseshoes)) << "equipment does not stack";
    EXPECT_FALSE(bag.AddEquipment(HorseGear::kSaddleBags));
    EXPECT_EQ(bag.equipment, (std::vector<int>{HorseGear::kBarding, HorseGear::kHorseshoes,
                                               HorseGear::kHorseshoes}));
}

TEST_F(InventoryTest, IdsTheTableDoesNotHaveAreRefusedWithALogLine) {
    struct Case {
        const char* what;
        bool (*call)(Inventory&);
        const char* line;
    };
    const Case cases[] = {
        {"item 0 (none)", [](Inventory& b) { return b.AddItem(0, 1); }, "no usable item 0"},
        {"item past the table", [](Inventory& b) { return b.AddItem(5, 1); }, "no usable item 5"},
        {"negative item", [](Inventory& b) { return b.AddItem(-1, 1); }, "no usable item -1"},
        {"equipment past the table", [](Inventory& b) { return b.AddEquipment(6); },
         "no equipment 6"},
        {"wearing equipment past the table", [](Inventory& b) { return b.EquipItem(9, 0); },
         "no equipment 9"},
        {"removing an item past the table", [](Inventory& b) { return b.RemoveItem(7, 1) != 0; },
         "no usable item 7"},
        {"adding no apples", [](Inventory& b) { return b.AddItem(HorseItem::kApple, 0); },
         "cannot add 0 of item 1"},
    };
    for (const Case& c : cases) {
        const int before = ErrorLogCount(c.line);
        EXPECT_FALSE(c.call(bag)) << c.what;
        EXPECT_EQ(ErrorLogCount(c.line), before + 1) << c.what;
    }
    EXPECT_EQ(bag.itemSlot, std::vector<int>(Inventory::kBagSlots)) << "the bag is untouched";
    EXPECT_EQ(bag.equipment, std::vector<int>(Inventory::kBagSlots));
    EXPECT_EQ(bag.weaponEquip, 0);
}

TEST_F(InventoryTest, WithoutADatabaseNothingGoesInAndTheLogSaysWhy) {
    bag.database.reset();
    EXPECT_FALSE(bag.AddItem(HorseItem::kApple, 1));
    EXPECT_EQ(ErrorLogCount("Horse: the inventory has no item table (database)"), 1);
}

TEST_F(InventoryTest, UsingAnAppleHealsAndTakesOneFromItsSlot) {
    status.maxHealth = 100;
    status.CalculateStatus();
    status.health = 50;
    bag.itemSlot[2] = HorseItem::kApple;
    bag.itemQuantity[2] = 2;

    EXPECT_TRUE(bag.UseItem(2));
    EXPECT_EQ(status.health, 70);
    EXPECT_EQ(bag.itemQuantity[2], 1);
    EXPECT_EQ(bag.itemSlot[2], HorseItem::kApple);

    status.health = 90;
    EXPECT_TRUE(bag.UseItem(2));
    EXPECT_EQ(status.health, 100) << "healing stops at the total";
    EXPECT_EQ(bag.itemSlot[2], 0) << "the last apple empties its slot";
    EXPECT_EQ(bag.itemQuantity[2], 0);
}

TEST_F(InventoryTest, UsingAnItemRaisesTheBaseStatsAndSendsItsMessage) {
    auto& listener = horse.AddComponent<Listener>();
    status.maxMana = 20;
    status.CalculateStatus();
    bag.itemSlot[0] = HorseItem::kCarrot;
    bag.itemQuantity[0] = 1;
    bag.itemSlot[1] = HorseItem::kSaltLick;
    bag.itemQuantity[1] = 1;

    ASSERT_TRUE(bag.UseItem(0));
    EXPECT_EQ(status.mana, 5);
    EXPECT_EQ(status.atk, 6);
    EXPECT_EQ(status.totalAtk(), 6);
    EXPECT_EQ(listener.licks, 0);

    ASSERT_TRUE(bag.UseItem(1));
    EXPECT_EQ(status.totalDef(), 1);
    EXPECT_EQ(status.totalMdef(), 2);
    EXPECT_EQ(listener.licks, 1);
}

TEST_F(InventoryTest, ItemsThatCannotBeUsedStayInTheBag) {
    bag.itemSlot[0] = HorseItem::kOldKey;
    bag.itemQuantity[0] = 1;
    EXPECT_FALSE(bag.UseItem(0));
    EXPECT_EQ(LogCount("Horse: Old key cannot be used"), 1);
    EXPECT_EQ(bag.itemQuantity[0], 1);

    EXPECT_FALSE(bag.UseItem(1));
    EXPECT_EQ(ErrorLogCount("Horse: bag slot 1 is empty"), 1);
    EXPECT_FALSE(bag.UseItem(Inventory::kBagSlots));
    EXPECT_FALSE(bag.UseItem(-1));
    EXPECT_EQ(ErrorLogCount("Horse: no bag slot"), 2);
}

TEST_F(InventoryTest, RemoveItemTakesUpToWhatTheBagHolds) {
    struct Case {
        int remove;
        int taken;
        int left;
        int slotAfter;
    };
    const Case cases[] = {
        {2, 2, 3, HorseItem::kCarrot},
        {5, 5, 0, 0},
        {7, 5, 0, 0},
    };
    for (const Case& c : cases) {
        bag.itemSlot[3] = HorseItem::kCarrot;
        bag.itemQuantity[3] = 5;
        EXPECT_EQ(bag.RemoveItem(HorseItem::kCarrot, c.remove), c.taken) << c.remove;
        EXPECT_EQ(bag.itemQuantity[3], c.left) << c.remove;
        EXPECT_EQ(bag.itemSlot[3], c.slotAfter) << c.remove;
    }
    EXPECT_EQ(bag.RemoveItem(HorseItem::kApple, 1), 0) << "not in the bag";
    EXPECT_EQ(bag.RemoveItem(HorseItem::kCarrot, 0), 0);
    EXPECT_EQ(ErrorLogCount("cannot remove 0 of item 2"), 1);
}

TEST_F(InventoryTest, WearingPiecesAddsTheirBonusesToTheStatusTotals) {
    status.def = 3;
    status.maxHealth = 100;
    status.maxMana = 0;
    bag.equipment = {HorseGear::kBarding, HorseGear::kHorseshoes, HorseGear::kSaddleBags};

    ASSERT_TRUE(bag.EquipItem(HorseGear::kBarding, 0));
    EXPECT_EQ(bag.armorEquip, HorseGear::kBarding);
    EXPECT_EQ(bag.equipment[0], 0) << "taken out of the bag";
    EXPECT_EQ(status.addDef, 4);
    EXPECT_EQ(status.totalDef(), 7);
    EXPECT_EQ(status.totalMdef(), 1);
    EXPECT_EQ(status.totalMaxHealth, 120);

    ASSERT_TRUE(bag.EquipItem(HorseGear::kHorseshoes, 1));
    ASSERT_TRUE(bag.EquipItem(HorseGear::kSaddleBags, 2));
    EXPECT_EQ(status.addDef, 6) << "barding and horseshoes both count";
    EXPECT_EQ(status.totalDef(), 9);
    EXPECT_EQ(status.totalMaxMana, 10);
    EXPECT_EQ(status.totalAtk(), 5) << "none of these adds attack";
    EXPECT_EQ(bag.equipment, (std::vector<int>{0, 0, 0}));
}

TEST_F(InventoryTest, APieceOfTheSameKindSwapsPlacesWithTheOneWorn) {
    bag.equipment = {HorseGear::kHorseshoes, HorseGear::kIronShoes, 0};
    ASSERT_TRUE(bag.EquipItem(HorseGear::kHorseshoes, 0));
    ASSERT_TRUE(bag.EquipItem(HorseGear::kIronShoes, 1));
    EXPECT_EQ(bag.bootsEquip, HorseGear::kIronShoes);
    EXPECT_EQ(bag.equipment, (std::vector<int>{0, HorseGear::kHorseshoes, 0}));
    EXPECT_EQ(status.addDef, 5) << "the old shoes' defence is gone";
    EXPECT_EQ(status.totalAtk(), 6);
}

TEST_F(InventoryTest, ABagSlotThatDoesNotHoldThePieceRefusesIt) {
    bag.equipment = {HorseGear::kHorseshoes, 0, 0};
    EXPECT_FALSE(bag.EquipItem(HorseGear::kBarding, 0));
    EXPECT_EQ(ErrorLogCount("Horse: bag slot 0 holds equipment 1, not 2"), 1);
    EXPECT_FALSE(bag.EquipItem(HorseGear::kBarding, 1));
    EXPECT_EQ(bag.armorEquip, 0);
    EXPECT_EQ(bag.equipment, (std::vector<int>{HorseGear::kHorseshoes, 0, 0}));
}

TEST_F(InventoryTest, AnIndexBeyondTheBagWearsThePieceWithoutTakingFromTheBag) {
    bag.equipment = {HorseGear::kHorseshoes, 0, 0};
    const int beyond = static_cast<int>(bag.equipment.size()) + 5;

    ASSERT_TRUE(bag.EquipItem(HorseGear::kIronShoes, beyond));
    EXPECT_EQ(bag.bootsEquip, HorseGear::kIronShoes);
    EXPECT_EQ(bag.equipment, (std::vector<int>{HorseGear::kHorseshoes, 0, 0}));
    EXPECT_EQ(status.addDef, 5);

    ASSERT_TRUE(bag.EquipItem(HorseGear::kHorseshoes, beyond));
    EXPECT_EQ(bag.equipment, (std::vector<int>{HorseGear::kHorseshoes, HorseGear::kIronShoes, 0}))
        << "the piece worn before goes into the first empty slot";

    bag.equipment = {HorseGear::kBarding, HorseGear::kBarding, HorseGear::kBarding};
    EXPECT_FALSE(bag.EquipItem(HorseGear::kIronShoes, beyond));
    EXPECT_EQ(ErrorLogCount("no room in the bag for the piece worn now; Iron horseshoes is not "
                            "put on"),
              1);
    EXPECT_EQ(bag.bootsEquip, HorseGear::kHorseshoes) << "nothing is lost";
    EXPECT_EQ(status.addDef, 2);
}

TEST_F(InventoryTest, AWeaponShowsItsModelOnTheHolderAndTellsTheAnimator) {
    auto& listener = horse.AddComponent<Listener>();
    engine::GameObject& hoof = e.CreateObject("RightHoof");
    hoof.transform().SetParent(&horse.transform());
    bag.weaponHolder = hoof;
    RunFrames(1);  // the horse has started, wearing nothing

    ASSERT_TRUE(bag.EquipItem(HorseGear::kKickingShoes, 40));
    engine::GameObject* shown = bag.ShownModel(EqType::Weapon);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform().parent(), &hoof.transform());
    EXPECT_EQ(listener.weaponTypes, std::vector<int>{2});
    EXPECT_EQ(status.totalAtk(), 11);
    EXPECT_EQ(status.totalMatk(), 1);

    const engine::Handle<engine::GameObject> model = shown;
    bag.RemoveWeaponMesh();
    RunFrames(1);
    EXPECT_FALSE(model) << "the model is gone";
    EXPECT_EQ(bag.ShownModel(EqType::Weapon), nullptr);
    EXPECT_EQ(bag.weaponEquip, HorseGear::kKickingShoes) << "the weapon stays worn";
    EXPECT_EQ(status.totalAtk(), 11);
}

TEST_F(InventoryTest, WhatTheHorseStartsWearingCountsFromItsFirstFrame) {
    auto& listener = horse.AddComponent<Listener>();
    bag.armorEquip = HorseGear::kBarding;  // as a restored save leaves it, before any frame
    bag.weaponEquip = HorseGear::kKickingShoes;
    EXPECT_EQ(status.totalDef(), 0);

    RunFrames(1);
    EXPECT_EQ(status.addDef, 4);
    EXPECT_EQ(status.totalMaxHealth, 120);
    EXPECT_EQ(status.totalAtk(), 11);
    EXPECT_NE(bag.ShownModel(EqType::Weapon), nullptr);
    EXPECT_EQ(listener.weaponTypes, std::vector<int>{2});
}

TEST_F(InventoryTest, AWornIdOutsideTheTableIsLoggedAtTheStartAndAddsNothing) {
    bag.bootsEquip = 12;
    RunFrames(1);
    EXPECT_EQ(ErrorLogCount("Database: no equipment 12 in the item table"), 2)
        << "once putting it on, once adding its bonuses";
    EXPECT_EQ(status.addDef, 0);
}

TEST_F(InventoryTest, WithoutAStatusThePieceIsWornAndTheLogSaysTheBonusesAreMissing) {
    engine::GameObject& foal = e.CreateObject("Foal");
    auto& foalBag =
        foal.AddComponentWith<Inventory>([this](Inventory& i) { i.database = database; });
    EXPECT_TRUE(foalBag.EquipItem(HorseGear::kBarding, 99));
    EXPECT_EQ(foalBag.armorEquip, HorseGear::kBarding);
    EXPECT_EQ(ErrorLogCount("Foal: no status component; equipment bonuses are not applied"), 1);
}

}  // namespace
}  // namespace kit::testing
