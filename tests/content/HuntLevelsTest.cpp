// The hunting levels and the pen level as the game builds them: their enemies, which wait
// through the opening, then chase and bite the horse; the kick on the attack button; each enemy
// down on its third kick that lands.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "combat/Status.h"
#include "content/HuntLevels.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "flow/QuestManager.h"
#include "game/Scenes.h"
#include "support/NamedCase.h"
#include "support/WorldFixture.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content::testing {
namespace {

using engine::Vec3;

// The world of the real game, entered again on a career level (the fixture starts it in the
// saved mode, free mode on its empty save).
class HuntLevel : public WorldFixture {
protected:
    void Enter(int level) {
        e.prefs().SetInt("m", 1);
        e.prefs().SetInt("Quest", level);
        e.prefs().SetInt("T", 1);
        e.StartIn(game::Scenes::kMainScene);
        RunFrames(2);
    }
    void Press(std::string_view name) {
        engine::GameObject* object = e.Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->GetComponent<ui::Button>()->Press()) << name;
        RunFrames(1);
    }
    void Start() {
        RunFor(4);  // the cut-scene
        Press("startok");
    }
    std::vector<engine::GameObject*> Enemies() const { return e.FindGameObjectsWithTag("Enemy"); }
    engine::GameObject& Horse() {
        engine::GameObject* horse = e.FindWithTag("Animal");
        if (!horse)
            throw std::runtime_error("no horse");
        return *horse;
    }
    // The horse stands `distance` in front of the enemy, facing it.
    void FaceEnemy(engine::GameObject& enemy, float distance) {
        const Vec3 at = enemy.transform().position();
        Horse().transform().SetPosition({at.x, 0.05f, at.z - distance});
        Horse().transform().SetEulerAngles({0, 0, 0});
        RunFrames(1);
    }
    float HealthBar() { return flow::QuestManager::instance->get()->healthImage->fillAmount(); }
};

struct LevelCase {
    const char* name;
    int level;
    int enemies;
    bool pen;
};

class HuntLevelContent : public HuntLevel, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(HuntLevelContent, HoldsItsEnemiesAndOnlyThePenLevelHasAPen) {
    const LevelCase& c = GetParam();
    Enter(c.level);
    const auto enemies = Enemies();
    ASSERT_EQ(static_cast<int>(enemies.size()), c.enemies) << "only this level's enemies are out";
    for (engine::GameObject* enemy : enemies) {
        EXPECT_EQ(enemy->name(), "Enemy");
        const auto* status = enemy->GetComponent<combat::Status>();
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->health, 30);
    }
    EXPECT_EQ(e.Find("cagepencheck") != nullptr, c.pen);
    EXPECT_NE(Horse().GetComponent<combat::Status>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, HuntLevelContent,
                         ::testing::Values(LevelCase{"Level3", 3, 4, false},
                                           LevelCase{"Level9", 9, 2, false},
                                           LevelCase{"Level10", 10, 3, false},
                                           LevelCase{"Level13", 13, 2, true}),
                         CaseName<LevelCase>);

TEST_F(HuntLevel, EnemiesWaitThroughTheOpeningThenChaseAndBite) {
    Enter(9);
    engine::GameObject& enemy = *Enemies().front();
    const Vec3 home = enemy.transform().position();
    FaceEnemy(enemy, 4);
    RunFor(3);
    EXPECT_LT(engine::GroundDistance(enemy.transform().position(), home), 0.05f)
        << "no chase before the start panel's OK";
    EXPECT_FLOAT_EQ(HealthBar(), 1.0f);

    Start();
    FaceEnemy(enemy, 4);
    RunFor(1);
    EXPECT_LT(engine::GroundDistance(enemy.transform().position(), Horse().transform().position()),
              2.0f)
        << "it runs at the horse";
    RunFor(2);
    EXPECT_LT(HealthBar(), 1.0f) << "and bites it";
    const int bitten = Horse().GetComponent<combat::Status>()->health;
    EXPECT_EQ((100 - bitten) % 5, 0);
}

TEST_F(HuntLevel, AnEnemyFallsOnTheThirdKickThatLands) {
    Enter(9);
    Start();
    engine::GameObject& enemy = *Enemies().front();
    const engine::Handle<engine::GameObject> target(&enemy);
    auto* status = enemy.GetComponent<combat::Status>();
    Press("attack_btn");
    RunFor(0.5f);
    EXPECT_EQ(status->health, 30) << "a kick at nothing lands nowhere";

    FaceEnemy(enemy, 1.5f);
    for (int kick = 1; kick <= 2; ++kick) {
        Press("attack_btn");
        RunFor(0.5f);
        ASSERT_TRUE(target);
        EXPECT_EQ(status->health, 30 - kick * 10);
    }
    Press("attack_btn");
    RunFor(0.5f);
    EXPECT_FALSE(target);
    EXPECT_NE(e.Find("EnemyRemains"), nullptr);
    EXPECT_EQ(flow::QuestManager::instance->get()->deathcounts, 1);
    EXPECT_EQ(e.Find("destroyobjcount")->GetComponent<ui::Text>()->text, "2 = 1");
}

TEST_F(HuntLevel, AnEnemyThatKeepsFlinchingNeverBites) {
    Enter(9);
    Start();
    engine::GameObject& enemy = *Enemies().front();
    FaceEnemy(enemy, 1.5f);
    // Each flinch comes before the bite it puts off (a bite takes 1.5 s to come).
    for (int i = 0; i < 6; ++i) {
        enemy.SendMessage("Flinch", Vec3{0, 0, 1});
        RunFor(1);
    }
    EXPECT_EQ(Horse().GetComponent<combat::Status>()->health, 100);
    RunFor(2);
    EXPECT_LT(Horse().GetComponent<combat::Status>()->health, 100) << "left alone, it bites";
}

}  // namespace
}  // namespace content::testing
