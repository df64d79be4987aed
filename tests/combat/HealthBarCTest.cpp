// The vital bars: frame, health, mana and experience bars, the level and the two "value/total"
// texts, drawn in that order each pass; a bar is `barMultiply` pixels per percent of its total,
// and a total of 0 (no mana at all) draws an empty bar.
#include "combat/HealthBarC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "kit/Status.h"
#include "support/NamedCase.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"
#include "ui/Ui.h"

namespace combat {
namespace {

using engine::GameObject;
using engine::Rect;
using ui::DrawCommand;

// Only its values are read here.
class ShownStatus final : public kit::Status {
public:
    std::string OnDamage(int, int) override { return {}; }
    std::string OnMagicDamage(int, int) override { return {}; }
    void Death() override {}
};

class HealthBarCTest : public SceneTest {
protected:
    HealthBarCTest() { AddTestPlatform(e); }

    ShownStatus& Player(const char* tag = "Player") {
        GameObject& go = e.CreateObject("Hero");
        go.SetTag(tag);
        return go.AddComponent<ShownStatus>();
    }

    HealthBarC& Bars() {
        return e.CreateObject("Bars").AddComponentWith<HealthBarC>([](HealthBarC& b) {
            b.maxHpBar = "frame";
            b.hpBar = "hp";
            b.mpBar = "mp";
            b.expBar = "exp";
        });
    }

    const std::vector<DrawCommand>& Drawn() const { return e.Get<ui::Ui>().gui().commands(); }
};

TEST_F(HealthBarCTest, DrawsTheFrameBarsLevelAndTextsInOrder) {
    ShownStatus& hero = Player();
    hero.totalMaxHealth = 200;
    hero.health = 150;
    hero.totalMaxMana = 40;
    hero.mana = 10;
    hero.maxExp = 300;
    hero.exp = 30;
    hero.level = 7;
    Bars();
    RunFrames(1);

    const std::vector<DrawCommand>& drawn = Drawn();
    ASSERT_EQ(drawn.size(), 7u);
    const auto expect = [&](std::size_t i, DrawCommand::Kind kind, Rect rect, const char* text) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].kind, kind);
        EXPECT_FLOAT_EQ(drawn[i].rect.x, rect.x);
        EXPECT_FLOAT_EQ(drawn[i].rect.y, rect.y);
        EXPECT_FLOAT_EQ(drawn[i].rect.width, rect.width);
        EXPECT_FLOAT_EQ(drawn[i].rect.height, rect.height);
        EXPECT_EQ(drawn[i].text, text);
    };
    using K = DrawCommand::Kind;
    expect(0, K::Texture, {20, 20, 310, 115}, "frame");
    expect(1, K::Texture, {152, 48, 120, 19}, "hp");  // 75 % of 160
    expect(2, K::Texture, {152, 71, 40, 19}, "mp");   // 25 %
    expect(3, K::Texture, {152, 94, 16, 8}, "exp");   // 10 %
    expect(4, K::Label, {24, 86, 50, 50}, "7");
    expect(5, K::Label, {152, 48, 160, 19}, "150/200");
    expect(6, K::Label, {152, 71, 160, 19}, "10/40");
}

struct WidthCase {
    const char* name;
    int value;
    int total;
    float width;
};

class HealthBarWidth : public HealthBarCTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(HealthBarWidth, IsItsShareOfTheTotal) {
    ShownStatus& hero = Player();
    hero.health = GetParam().value;
    hero.totalMaxHealth = GetParam().total;
    Bars();
    RunFrames(1);
    ASSERT_GE(Drawn().size(), 2u);
    EXPECT_EQ(Drawn()[1].text, "hp");
    EXPECT_FLOAT_EQ(Drawn()[1].rect.width, GetParam().width);
    EXPECT_EQ(ErrorLogCount(), 0) << "an empty bar is not a bad rectangle";
}

INSTANTIATE_TEST_SUITE_P(
    Table, HealthBarWidth,
    ::testing::Values(WidthCase{"Full", 100, 100, 160}, WidthCase{"Half", 50, 100, 80},
                      WidthCase{"Empty", 0, 100, 0},
                      // 1 of 3 is 33.33 %: the share is not cut to whole percents.
                      WidthCase{"OneThird", 1, 3, 1.6f * 100.0f / 3.0f},
                      WidthCase{"ZeroTotal", 0, 0, 0}, WidthCase{"ZeroTotalWithValue", 5, 0, 0},
                      // Magic damage can leave a character below 0: no backwards bar.
                      WidthCase{"BelowZero", -20, 100, 0}),
    CaseName<WidthCase>);

TEST_F(HealthBarCTest, ACharacterWithoutManaDrawsAnEmptyManaBar) {
    ShownStatus& hero = Player();
    hero.totalMaxMana = 0;
    hero.mana = 0;
    Bars();
    RunFrames(1);
    ASSERT_EQ(Drawn().size(), 7u);
    EXPECT_FLOAT_EQ(Drawn()[2].rect.width, 0);
    EXPECT_EQ(Drawn()[6].text, "0/0");
}

TEST_F(HealthBarCTest, BarMultiplyScalesBarsAndTextWidth) {
    Player();
    e.CreateObject("Bars").AddComponentWith<HealthBarC>([](HealthBarC& b) { b.barMultiply = 2; });
    RunFrames(1);
    ASSERT_EQ(Drawn().size(), 7u);
    EXPECT_FLOAT_EQ(Drawn()[1].rect.width, 200) << "full health at 2 pixels per percent";
    EXPECT_FLOAT_EQ(Drawn()[5].rect.width, 200) << "the texts are barMultiply x 100 wide";
    EXPECT_FLOAT_EQ(Drawn()[6].rect.width, 200);
}

TEST_F(HealthBarCTest, ShowsTheObjectTaggedPlayerOrTheOneItIsGiven) {
    ShownStatus& tagged = Player();
    tagged.health = 50;
    ShownStatus& other = Player("Ally");
    other.health = 25;
    Bars();
    e.CreateObject("AllyBars").AddComponentWith<HealthBarC>([&](HealthBarC& b) {
        b.player = engine::Handle<GameObject>(other.gameObject());
    });
    RunFrames(1);
    ASSERT_EQ(Drawn().size(), 14u);
    EXPECT_EQ(Drawn()[5].text, "50/100");
    EXPECT_EQ(Drawn()[12].text, "25/100");
}

TEST_F(HealthBarCTest, WithoutAPlayerNothingIsDrawn) {
    Bars();
    RunFrames(1);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(HealthBarCTest, APlayerWithoutStatusIsLoggedOnceAndNothingIsDrawn) {
    e.CreateObject("Hero").SetTag("Player");
    Bars();
    RunFrames(3);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(ErrorLogCount("has no status to show"), 1);
}

}  // namespace
}  // namespace combat
