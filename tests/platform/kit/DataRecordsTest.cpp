// The defaults of the data records the kit reads where they are easy to get wrong: the sizes of
// their arrays and the values that are not zero.
#include <gtest/gtest.h>

#include "KitScene.h"
#include "kit/CharacterData.h"
#include "kit/CraftingData.h"
#include "kit/FallDamage.h"
#include "kit/ItemData.h"
#include "kit/ShopHooks.h"

namespace kit::testing {
namespace {

TEST(DataRecords, TablesStartWithThreeEntries) {
    KitScene s;
    engine::GameObject& database = s.e.CreateObject("Database");
    EXPECT_EQ(database.AddComponent<ItemDataC>().usableItem.size(), 3u);
    EXPECT_EQ(database.GetComponent<ItemDataC>()->equipment.size(), 3u);
    EXPECT_EQ(database.AddComponent<CharacterDataC>().player.size(), 3u);
    const CraftingDataC& crafting = database.AddComponent<CraftingDataC>();
    ASSERT_EQ(crafting.craftingData.size(), 3u);
    EXPECT_EQ(crafting.craftingData[0].ingredient.size(), 2u);
    EXPECT_EQ(crafting.craftingData[0].ingredient[1].itemId, 1);
    EXPECT_EQ(crafting.craftingData[0].ingredient[1].quantity, 1);
    EXPECT_EQ(crafting.craftingData[0].gotItem.itemType, ItemType::Usable);
}

TEST(DataRecords, ItemsAreWhiteAndCostTen) {
    const Usable usable;
    EXPECT_EQ(usable.spriteColor, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(usable.price, 10);
    EXPECT_FALSE(usable.unusable);

    const Equip equip;
    EXPECT_EQ(equip.spriteColor, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(equip.price, 10);
    EXPECT_EQ(equip.attack, 5);
    EXPECT_TRUE(equip.assignAllWeapon);
    EXPECT_FLOAT_EQ(equip.attackSpeed, 0.18f);
    EXPECT_FLOAT_EQ(equip.attackDelay, 0.12f);
    EXPECT_EQ(equip.attackCombo.size(), 3u);
    EXPECT_EQ(equip.EquipmentType, EqType::Weapon);
    EXPECT_EQ(equip.whileAttack, whileAtk::MeleeFwd);
}

TEST(DataRecords, EnumsKeepTheNumbersTheDataIsWrittenWith) {
    EXPECT_EQ(static_cast<int>(EqType::Armor), 1);
    EXPECT_EQ(static_cast<int>(EqType::Boots), 5);
    EXPECT_EQ(static_cast<int>(whileAtk::Immobile), 1);
    EXPECT_EQ(static_cast<int>(whileAtk::WalkFree), 2);
    EXPECT_EQ(static_cast<int>(ItemType::Equipment), 1);
    EXPECT_EQ(ShopBuyInfo{}.itemType, ItemType::Usable);
}

TEST(DataRecords, FallDamageIsOffWithItsThresholdsSet) {
    const FallDamage fall;
    EXPECT_FALSE(fall.enable);
    EXPECT_FLOAT_EQ(fall.minSurviveFall, 0.45f);
    EXPECT_EQ(fall.damageForSeconds, 30);
    EXPECT_FLOAT_EQ(fall.surviveHeight, 0.3f);
    EXPECT_EQ(fall.controller(), nullptr);
}

}  // namespace
}  // namespace kit::testing
