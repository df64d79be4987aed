// The enemy bar on the player: the enemy reported last is shown by name with its share of
// health, and the bar goes a few seconds after the last report, or when that enemy dies or is
// gone.
#include "kit/EnemyHealthDisplay.h"

#include <gtest/gtest.h>

#include <string>

#include "KitScene.h"
#include "support/NamedCase.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace kit::testing {
namespace {

// Failure messages name the cases (the printer lives at global scope).
using ::PrintTo;

// The player with the display, its canvas hooks handed over, and enemies to report.
class EnemyBar : public ::testing::Test {
protected:
    EnemyBar() {
        engine::GameObject& player = s.e.CreateObject("Player");
        engine::GameObject& canvas = s.e.CreateObject("PlayerEtcCanvas", &player.transform());
        canvas.AddComponent<ui::Canvas>();
        border = &s.e.CreateObject("monHpBorder", &canvas.transform());
        bar = &s.e.CreateObject("monHpBar", &border->transform()).AddComponent<ui::Image>();
        name = &s.e.CreateObject("enemyName", &border->transform()).AddComponent<ui::Text>();
        display = &player.AddComponentWith<EnemyHealthDisplay>([this](EnemyHealthDisplay& d) {
            d.border = border;
            d.hpBar = *bar;
            d.enemyName = *name;
            d.useCanvas = true;
        });
        s.RunFrames(1);
    }

    RecordingStatus& Enemy(const std::string& objectName, const std::string& characterName,
                           int health, int totalMaxHealth) {
        engine::GameObject& o = s.e.CreateObject(objectName);
        o.SetTag("Enemy");
        return o.AddComponentWith<RecordingStatus>([&](RecordingStatus& r) {
            r.characterName = characterName;
            r.health = health;
            r.totalMaxHealth = totalMaxHealth;
        });
    }

    KitScene s;
    ui::Ui& widgets = s.e.AddSubsystem<ui::Ui>(s.e);
    engine::GameObject* border = nullptr;
    ui::Image* bar = nullptr;
    ui::Text* name = nullptr;
    EnemyHealthDisplay* display = nullptr;
};

TEST_F(EnemyBar, IsHiddenUntilAnEnemyIsReported) {
    EXPECT_FALSE(border->activeSelf());
    EXPECT_EQ(display->shown(), nullptr);
}

struct NameCase {
    const char* name;
    const char* objectName;
    const char* characterName;
    int health, totalMaxHealth;
    const char* shownName;
    float fill;
};

class EnemyBarShows : public EnemyBar, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EnemyBarShows, TheEnemysNameAndShareOfHealth) {
    const NameCase& c = GetParam();
    RecordingStatus& enemy = Enemy(c.objectName, c.characterName, c.health, c.totalMaxHealth);
    display->Show(enemy);
    s.RunFrames(1);
    EXPECT_TRUE(border->activeSelf());
    EXPECT_EQ(name->text, c.shownName);
    EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill);
    EXPECT_EQ(display->shown(), &enemy);
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, EnemyBarShows,
    ::testing::Values(NameCase{"characterName", "Wolf(Clone)", "Grey Wolf", 30, 120, "Grey Wolf",
                               0.25f},
                      NameCase{"objectName", "Boar", "", 80, 80, "Boar", 1},
                      // Bad data: no maximum shows an empty bar instead of dividing by zero.
                      NameCase{"noMaximum", "Ghost", "", 10, 0, "Ghost", 0}),
    CaseName<NameCase>);

TEST_F(EnemyBar, FollowsTheEnemysHealthWhileShown) {
    RecordingStatus& enemy = Enemy("Wolf", "", 100, 100);
    display->Show(enemy);
    enemy.health = 40;  // the hit lands after it was reported
    s.RunFrames(1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.4f);
}

TEST_F(EnemyBar, HidesAfterTheDelayAndEachReportStartsItAgain) {
    RecordingStatus& enemy = Enemy("Wolf", "", 100, 100);
    display->Show(enemy);
    s.RunFor(2);
    EXPECT_TRUE(border->activeSelf());
    display->Show(enemy);  // hit again
    s.RunFor(2.9f);
    EXPECT_TRUE(border->activeSelf());
    s.RunFor(0.2f);
    EXPECT_FALSE(border->activeSelf());
    EXPECT_EQ(display->shown(), nullptr);
}

TEST_F(EnemyBar, TheLastEnemyReportedIsTheOneShown) {
    RecordingStatus& wolf = Enemy("Wolf", "", 100, 100);
    RecordingStatus& boar = Enemy("Boar", "", 50, 100);
    display->Show(wolf);
    s.RunFrames(1);
    display->Show(boar);
    s.RunFrames(1);
    EXPECT_EQ(name->text, "Boar");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
}

TEST_F(EnemyBar, HidesWhenTheEnemyDies) {
    RecordingStatus& enemy = Enemy("Wolf", "", 100, 100);
    display->Show(enemy);
    s.RunFrames(1);
    enemy.health = 0;
    enemy.dead = true;
    s.RunFrames(1);
    EXPECT_FALSE(border->activeSelf());
    display->Show(enemy);  // a late report of the killing blow
    s.RunFrames(1);
    EXPECT_FALSE(border->activeSelf());
}

TEST_F(EnemyBar, HidesWhenTheEnemyIsGone) {
    RecordingStatus& enemy = Enemy("Wolf", "", 100, 100);
    display->Show(enemy);
    s.RunFrames(1);
    s.e.Destroy(&enemy.gameObject());
    s.RunFrames(2);
    EXPECT_FALSE(border->activeSelf());
    EXPECT_EQ(display->shown(), nullptr);
}

TEST_F(EnemyBar, LeavesTheHooksAloneWithoutTheCanvas) {
    display->useCanvas = false;
    border->SetActive(true);
    name->text = "as the scene left it";
    display->Show(Enemy("Wolf", "", 10, 100));
    s.RunFor(4);
    EXPECT_TRUE(border->activeSelf());
    EXPECT_EQ(name->text, "as the scene left it");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
}

}  // namespace
}  // namespace kit::testing
