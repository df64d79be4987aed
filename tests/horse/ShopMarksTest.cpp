// The shop rows' marks: the worn item marked, the coin beside a price on offer, one Buy button
// at a time across the rows.
#include "horse/ShopMarks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "ui/Text.h"

namespace {

using engine::GameObject;
using engine::Handle;

constexpr std::array<int, 4> kPrices{0, 300, 700, 1500};

class ShopMarksTest : public SceneTest {
protected:
    struct ShopRow {
        horse::genral_inapp* shop = nullptr;
        ui::Text* price = nullptr;
        GameObject* buy = nullptr;
        GameObject* coin = nullptr;
        std::array<GameObject*, 4> worn{};
    };

    // Two rows, coat and saddle, over the save as the test arranged it.
    void Open() {
        GameObject& canvas = e.CreateObject("real_canv");
        for (std::size_t r = 0; r < rows.size(); ++r)
            rows[r] = AddRow(canvas, kKeys[r]);
        marks = &canvas.AddComponentWith<horse::ShopMarks>([&](horse::ShopMarks& m) {
            m.rows.resize(rows.size());
            for (std::size_t r = 0; r < rows.size(); ++r) {
                m.rows[r].shop = Handle<horse::genral_inapp>(*rows[r].shop);
                m.rows[r].priceCoin = Handle<GameObject>(*rows[r].coin);
                for (std::size_t i = 0; i < 4; ++i)
                    m.rows[r].worn[i] = Handle<GameObject>(*rows[r].worn[i]);
            }
        });
        RunFrames(1);
    }

    ShopRow AddRow(GameObject& canvas, const std::string& key) {
        ShopRow row;
        GameObject& panel = e.CreateObject(key, &canvas.transform());
        row.price = &e.CreateObject("Price_text", &panel.transform()).AddComponent<ui::Text>("");
        row.buy = &e.CreateObject("buybtn", &panel.transform());
        row.buy->SetActive(false);
        row.coin = &e.CreateObject("priceCoin", &panel.transform());
        for (std::size_t i = 0; i < 4; ++i)
            row.worn[i] = &e.CreateObject("worn", &panel.transform());
        row.shop = &panel.AddComponentWith<horse::genral_inapp>([&](horse::genral_inapp& s) {
            s.Price_text = Handle<ui::Text>(*row.price);
            s.Obj_1_Price = kPrices[0];
            s.Obj_2_Price = kPrices[1];
            s.Obj_3_Price = kPrices[2];
            s.Obj_4_Price = kPrices[3];
            s.obj1 = key + "1";
            s.obj2 = key + "2";
            s.obj3 = key + "3";
            s.obj4 = key + "4";
            s.buybtn = Handle<GameObject>(*row.buy);
            s.slected_obj = key;
        });
        return row;
    }

    // Which of a row's marks show, as "0100".
    static std::string Shown(const std::array<GameObject*, 4>& marks) {
        std::string shown;
        for (const GameObject* m : marks)
            shown += m->activeSelf() ? '1' : '0';
        return shown;
    }

    static constexpr std::array<const char*, 2> kKeys{"skin", "seat"};
    std::array<ShopRow, 2> rows{};
    horse::ShopMarks* marks = nullptr;
};

TEST_F(ShopMarksTest, MarksTheWornItemOfEachRowAndFollowsAPurchase) {
    e.prefs().SetInt("seat", 2);
    e.prefs().SetInt("seat3", 1);
    e.prefs().SetInt("TotalScore", 2000);
    Open();
    EXPECT_EQ(Shown(rows[0].worn), "1000");
    EXPECT_EQ(Shown(rows[1].worn), "0010");
    rows[0].shop->lockchk(3);
    rows[0].shop->buy();
    RunFrames(1);
    EXPECT_EQ(Shown(rows[0].worn), "0001") << "the bought coat is worn";
    EXPECT_EQ(rows[0].price->text, "0") << "its price is gone";
}

TEST_F(ShopMarksTest, TheCoinShowsBesideAPriceOnlyWhileItsBuyButtonIsUp) {
    Open();
    EXPECT_FALSE(rows[0].coin->activeSelf());
    rows[0].shop->lockchk(2);
    RunFrames(1);
    EXPECT_TRUE(rows[0].coin->activeSelf());
    EXPECT_EQ(rows[0].price->text, "700");
    rows[0].shop->lockchk(0);
    RunFrames(1);
    EXPECT_FALSE(rows[0].coin->activeSelf());
}

TEST_F(ShopMarksTest, LookingAtAnotherRowTakesTheFirstRowsOfferAway) {
    e.prefs().SetInt("skin", 1);
    e.prefs().SetInt("skin2", 1);
    Open();
    rows[0].shop->lockchk(3);
    marks->Offer(0);
    rows[1].shop->lockchk(2);
    marks->Offer(1);
    RunFrames(1);
    EXPECT_FALSE(rows[0].buy->activeSelf());
    EXPECT_TRUE(rows[1].buy->activeSelf());
    EXPECT_EQ(rows[0].price->text, "0") << "back to the coat it wears, which is owned";
    EXPECT_EQ(rows[0].shop->s_v, 1);
    EXPECT_FALSE(rows[0].coin->activeSelf());
    EXPECT_TRUE(rows[1].coin->activeSelf());
}

TEST_F(ShopMarksTest, AnOfferForARowThatIsNotThereIsLoggedAndChangesNothing) {
    Open();
    rows[0].shop->lockchk(3);
    marks->Offer(2);
    marks->Offer(-1);
    EXPECT_EQ(ErrorLogCount("ShopMarks: no row"), 2);
    EXPECT_TRUE(rows[0].buy->activeSelf());
}

TEST_F(ShopMarksTest, ARowWithoutItsShopIsLoggedAndTheOthersStillShow) {
    e.prefs().SetInt("seat", 1);
    e.prefs().SetInt("seat2", 1);
    GameObject& canvas = e.CreateObject("real_canv");
    const ShopRow seat = AddRow(canvas, "seat");
    canvas.AddComponentWith<horse::ShopMarks>([&](horse::ShopMarks& m) {
        m.rows.resize(2);
        for (std::size_t i = 0; i < 4; ++i)
            m.rows[1].worn[i] = Handle<GameObject>(*seat.worn[i]);
        m.rows[1].shop = Handle<horse::genral_inapp>(*seat.shop);
    });
    RunFrames(1);
    EXPECT_EQ(ErrorLogCount("ShopMarks: row 0 has no shop"), 1);
    EXPECT_EQ(Shown(seat.worn), "0100");
}

}  // namespace
