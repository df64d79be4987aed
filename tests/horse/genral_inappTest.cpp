// The coin shop of one category: ownership, prices, locks, buying and the frame rule that lets
// only a press that inspects and plays at once store an item.
#include "horse/genral_inapp.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "engine/Engine.h"
#include "horse/gameplay.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"
#include "ui/Text.h"

namespace {

// Indexed from 0, like the argument of lockchk: lockchk(2) inspects the item called coat3, which
// costs 700.
constexpr std::array<int, 4> kPrices{0, 300, 700, 1500};

class ShopTest : public SceneTest {
protected:
    // The shop as a new scene gives it: the save arranged first, then the panel starts.
    void Open(int balance, std::array<int, 4> owned = {0, 0, 0, 0}) {
        e.prefs().SetInt("TotalScore", balance);
        for (std::size_t i = 0; i < owned.size(); ++i) {
            if (owned[i] != 0)
                e.prefs().SetInt(Key(i), owned[i]);
        }
        auto& offerHolder = e.CreateObject("gameplay");
        offer = &e.CreateObject("watchvideo");
        offer->SetActive(false);
        offerHolder.AddComponentWith<horse::gameplay>([&](horse::gameplay& g) {
            g.watchvideo = engine::Handle<engine::GameObject>(*offer);
            g.tut = 1;
        });
        auto& panel = e.CreateObject("skin");
        price = &e.CreateObject("Price_text", &panel.transform()).AddComponent<ui::Text>("");
        buy = &e.CreateObject("buybtn", &panel.transform());
        buy->SetActive(false);
        for (std::size_t i = 0; i < locks.size(); ++i)
            locks[i] = &e.CreateObject("lock", &panel.transform());
        shop = &panel.AddComponentWith<horse::genral_inapp>([&](horse::genral_inapp& s) {
            s.Price_text = engine::Handle<ui::Text>(*price);
            s.Obj_1_Price = kPrices[0];
            s.Obj_2_Price = kPrices[1];
            s.Obj_3_Price = kPrices[2];
            s.Obj_4_Price = kPrices[3];
            s.lock_img1 = engine::Handle<engine::GameObject>(*locks[0]);
            s.lock_img2 = engine::Handle<engine::GameObject>(*locks[1]);
            s.lock_img3 = engine::Handle<engine::GameObject>(*locks[2]);
            s.lock_img4 = engine::Handle<engine::GameObject>(*locks[3]);
            s.obj1 = Key(0);
            s.obj2 = Key(1);
            s.obj3 = Key(2);
            s.obj4 = Key(3);
            s.buybtn = engine::Handle<engine::GameObject>(*buy);
            s.slected_obj = "skin";
        });
        RunFrames(1);
    }

    // Key names count from 1 while indexes count from 0: Key(0) is "coat1" and Key(3) is "coat4".
    static std::string Key(std::size_t item) { return "coat" + std::to_string(item + 1); }

    // This pointer and the ones below are null until Open fills them, and they point into the
    // engine above, so they are valid only as long as it lives.
    horse::genral_inapp* shop = nullptr;
    ui::Text* price = nullptr;
    engine::GameObject* buy = nullptr;
    engine::GameObject* offer = nullptr;
    std::array<engine::GameObject*, 4> locks{};
};

TEST_F(ShopTest, FirstVisitOwnsAndChoosesItemOneAndHidesOnlyItsLock) {
    Open(0);
    // Open wrote no ownership here, so this 1 was stored by the shop itself when it started.
    EXPECT_EQ(e.prefs().GetInt("coat1"), 1);
    EXPECT_EQ(shop->a, 1);
    EXPECT_EQ(shop->count, 0);
    EXPECT_EQ(price->text, "0");
    EXPECT_FALSE(locks[0]->activeSelf());
    for (std::size_t i = 1; i < locks.size(); ++i)
        EXPECT_TRUE(locks[i]->activeSelf()) << "lock of item " << i + 1;
}

TEST_F(ShopTest, OwnedItemsFromTheSaveShowWithoutTheirLocks) {
    Open(0, {0, 0, 1, 0});
    EXPECT_EQ(shop->c, 1);
    EXPECT_FALSE(locks[2]->activeSelf());
    EXPECT_TRUE(locks[1]->activeSelf());
    EXPECT_TRUE(locks[3]->activeSelf());
}

// [SECTION] lockchk and play_on in one press

struct InspectCase {
    const char* name;
    std::array<int, 4> owned;  // saved ownership before the shop opens
    int item;                  // what lockchk is given
    const char* priceShown;
    bool buyShown;
    int stored;     // the selection that play_on stores in the same press
    int saved = 0;  // the saved selection before the press
};

class Inspect : public ShopTest, public ::testing::WithParamInterface<InspectCase> {};

TEST_P(Inspect, ShowsPriceOrZeroAndPlayStoresOnlyAnOwnedItem) {
    const InspectCase& k = GetParam();
    Open(0, k.owned);
    e.prefs().SetInt("skin", k.saved);
    shop->lockchk(k.item);
    shop->play_on();
    EXPECT_EQ(price->text, k.priceShown);
    EXPECT_EQ(buy->activeSelf(), k.buyShown);
    EXPECT_EQ(e.prefs().GetInt("skin"), k.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Items, Inspect,
    ::testing::Values(InspectCase{"OwnedFirst", {}, 0, "0", false, 0},
                      InspectCase{"OwnedThird", {0, 0, 1, 0}, 2, "0", false, 2},
                      // Looking at a price keeps the saved choice, a bought item included.
                      InspectCase{"LockedSecondKeepsItemOne", {}, 1, "300", true, 0},
                      InspectCase{"LockedFourthKeepsItemOne", {}, 3, "1500", true, 0},
                      InspectCase{
                          "LockedSecondKeepsABoughtThird", {0, 0, 1, 0}, 1, "300", true, 2, 2},
                      // Neither 0 nor 1 (a hand-edited save): nothing changes.
                      InspectCase{"OddOwnershipValue", {0, 5, 0, 0}, 1, "0", false, 0},
                      InspectCase{"BelowTheItems", {}, -1, "0", false, 0},
                      InspectCase{"AboveTheItems", {}, 4, "0", false, 0}),
    CaseName<InspectCase>);

TEST_F(ShopTest, AnInspectedItemLastsOnlyUntilTheNextFrame) {
    Open(0, {0, 1, 0, 0});
    shop->lockchk(1);
    EXPECT_EQ(shop->count, 1);
    RunFrames(1);
    EXPECT_EQ(shop->count, 0);  // the saved choice again
    shop->play_on();
    EXPECT_EQ(e.prefs().GetInt("skin"), 0);
}

// [SECTION] buy

// The ends of the int range, for balances edited by hand.
constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kSmallest = std::numeric_limits<int>::min();

struct BuyCase {
    const char* name;
    int balance;
    std::array<int, 4> owned;
    int item;  // inspected before buy
    int balanceAfter;
    bool ownedAfter;
    int selectedAfter;
    bool offerShown;
    const char* priceAfter;  // "0" once it is owned
};

class Buy : public ShopTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(Buy, ChargesOnlyForAnUnownedItemItCanPayFor) {
    const BuyCase& k = GetParam();
    Open(k.balance, k.owned);
    shop->lockchk(k.item);
    shop->buy();
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), k.balanceAfter);
    EXPECT_EQ(e.prefs().GetInt(Key(static_cast<std::size_t>(k.item))) == 1, k.ownedAfter);
    EXPECT_EQ(e.prefs().GetInt("skin"), k.selectedAfter);
    EXPECT_EQ(offer->activeSelf(), k.offerShown);
    EXPECT_EQ(price->text, k.priceAfter);
    if (k.ownedAfter) {
        EXPECT_FALSE(locks[static_cast<std::size_t>(k.item)]->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Buy,
    ::testing::Values(
        BuyCase{"ExactPriceLeavesZero", 700, {}, 2, 0, true, 2, false, "0"},
        BuyCase{"MoreThanThePrice", 2000, {}, 3, 500, true, 3, false, "0"},
        BuyCase{"TwentyShortOpensTheOffer", 680, {}, 2, 680, false, 0, true, "700"},
        BuyCase{"ItemOneChargesNothing", 50, {}, 0, 50, true, 0, false, "0"},
        BuyCase{"AnOwnedItemChargesNothing", 900, {0, 1, 0, 0}, 1, 900, true, 0, false, "0"},
        // A hand-edited balance at either end of the int range: the price is
        // compared before it is taken, so the balance never goes below zero.
        BuyCase{"TheLargestBalanceBuys", kLargest, {}, 3, kLargest - 1500, true, 3, false, "0"},
        BuyCase{
            "TheSmallestBalanceBuysNothing", kSmallest, {}, 3, kSmallest, false, 0, true, "1500"}),
    CaseName<BuyCase>);

TEST_F(ShopTest, BuyReadsTheBalanceAtThePressSoAVideosCoinsAreNotLost) {
    Open(280);
    shop->lockchk(1);
    shop->buy();
    EXPECT_TRUE(offer->activeSelf());
    // The video pays 100 while the shop is open.
    e.prefs().SetInt("TotalScore", e.prefs().GetInt("TotalScore") + 100);
    // Pressed again without a new lockchk, so item 2 is still the one inspected. The balance is
    // now 280 + 100 = 380, and 380 - 300 leaves 80; a balance remembered from the opening would be
    // refused a second time.
    shop->buy();
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 80);
    EXPECT_EQ(e.prefs().GetInt("coat2"), 1);
}

TEST_F(ShopTest, OutOfRangeInspectionLeavesTheLastItemToBuy) {
    Open(1000);
    shop->lockchk(2);
    shop->lockchk(9);  // refused: item 3 stays inspected
    EXPECT_EQ(shop->s_v, 2);
    EXPECT_TRUE(e.log().Contains("lockchk: no item 9 in skin"));
    shop->buy();
    // 1000 - 700 = 300 shows that the third item was bought, the one inspected before the refused
    // call.
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 300);
}

TEST_F(ShopTest, ASavedSelectionOutsideTheItemsFallsBackToItemOne) {
    // Written before Open, which does not touch this key, so the shop meets the bad value at its
    // start.
    e.prefs().SetInt("skin", 12);
    Open(0);
    // The correction goes back into the save and is not just held in memory.
    EXPECT_EQ(e.prefs().GetInt("skin"), 0);
    EXPECT_EQ(shop->count, 0);
    EXPECT_TRUE(e.log().Contains("genral_inapp: saved skin 12 is no item; choosing item 1"));
}

}  // namespace
