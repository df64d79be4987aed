// Free mode's world as a player meets it: the horse is the character with its stats, bag and
// skills; the bag's buttons and the skills change what the bars show; enemies of every kind
// stand in their regions with the stats of their level, and come back after they fall; the
// hazard patches sting; the regions switch their animals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/Animation.h"
#include "combat/AiNavMesh.h"
#include "combat/AreaSpawner.h"
#include "combat/DelayBulletMove.h"
#include "combat/RespawnMonsterC.h"
#include "combat/Status.h"
#include "content/FreeEnemies.h"
#include "content/FreeHorse.h"
#include "content/FreeShots.h"
#include "engine/Engine.h"
#include "freemode/AutoCalculateStatus.h"
#include "freemode/GlobalConditionC.h"
#include "kit/AttackTrigger.h"
#include "kit/BulletStatus.h"
#include "kit/CharacterData.h"
#include "kit/Inventory.h"
#include "kit/PlayerInputController.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavWorld.h"
#include "physics/PhysicsWorld.h"
#include "support/WorldFixture.h"
#include "ui/Button.h"

namespace content::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

class FreeModeTest : public WorldFixture {
protected:
    FreeModeTest() { RunFrames(2); }
    GameObject& Horse() { return Get("/Horse"); }
    combat::Status& HorseStatus() { return *Horse().GetComponent<combat::Status>(); }
    void Press(const char* name) {
        Get(name).GetComponent<ui::Button>()->Press();
        RunFrames(2);
    }
    // Puts the horse at `at` and lets the physics see it there.
    void HorseTo(Vec3 at) {
        Horse().transform().SetPosition(at);
        RunFor(0.2f);
    }
    std::vector<GameObject*> Enemies() { return e.FindGameObjectsWithTag("Enemy"); }
};

TEST_F(FreeModeTest, TheHorseIsTheCharacterAtItsFirstLevel) {
    GameObject& horse = Horse();
    EXPECT_EQ(horse.tag(), "Player");
    EXPECT_EQ(freemode::GlobalConditionC::mainPlayer->get(), &horse);
    EXPECT_NE(horse.GetComponent<kit::PlayerInputController>(), nullptr);
    const combat::Status& status = HorseStatus();
    EXPECT_EQ(status.level, 1);
    EXPECT_EQ(status.totalMaxHealth, FreeHorse::kHealth);
    EXPECT_EQ(status.totalMaxMana, FreeHorse::kMana);
    EXPECT_EQ(status.totalAtk(), FreeHorse::kAttack);
    const auto* bag = horse.GetComponent<kit::Inventory>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->database.get(), &Get("Database"));
}

TEST_F(FreeModeTest, TheStoryFlagsHoldTheHorse) {
    const auto* controller = Horse().GetComponent<kit::PlayerInputController>();
    EXPECT_FALSE(controller->held());
    freemode::GlobalConditionC::freezeAll = true;
    EXPECT_TRUE(controller->held());
    freemode::GlobalConditionC::freezeAll = false;
    freemode::GlobalConditionC::freezePlayer = true;
    EXPECT_TRUE(controller->held());
    freemode::GlobalConditionC::freezePlayer = false;
}

TEST_F(FreeModeTest, AnAppleHealsAndHorseshoesRaiseTheDefence) {
    combat::Status& status = HorseStatus();
    status.OnDamage(100, 0);
    const int hurt = status.health;
    Press("useApple");
    EXPECT_EQ(status.health, hurt + 50);
    const int defence = status.totalDef();
    Press("wearHorseshoes");
    EXPECT_EQ(status.totalDef(), defence + 3);
    Press("wearBarding");
    EXPECT_EQ(status.totalDef(), defence + 9);
    EXPECT_EQ(status.totalMaxHealth, FreeHorse::kHealth + 40);
}

TEST_F(FreeModeTest, TheWhinnyHealsTheHorseAndTheFoal) {
    combat::Status& horse = HorseStatus();
    combat::Status& foal = *Get("Foal").GetComponent<combat::Status>();
    HorseTo(Get("Foal").transform().position() + Vec3{2, 0, 0});
    horse.OnDamage(80, 0);
    foal.OnDamage(50, 0);
    const int horseHurt = horse.health, foalHurt = foal.health;
    Press("Whinny");
    RunFor(1);
    // 40 give or take 15 percent, each.
    EXPECT_GE(horse.health, horseHurt + 34);
    EXPECT_GE(foal.health, foalHurt + 29);
    EXPECT_EQ(horse.mana, FreeHorse::kMana - 20);
}

TEST_F(FreeModeTest, CallingTheFoalTwiceKeepsOnePet) {
    Press("CallFoal");
    RunFor(1);
    auto* trigger = Horse().GetComponent<kit::AttackTrigger>();
    ASSERT_TRUE(trigger->pet) << "no pet came";
    const engine::Handle<GameObject> first = trigger->pet;
    EXPECT_EQ(first->tag(), "Ally");
    RunFor(8);  // the call cools down
    HorseStatus().Heal(0, 100);
    Press("CallFoal");
    RunFor(1);
    EXPECT_FALSE(first) << "the first pet died";
    ASSERT_TRUE(trigger->pet);
}

TEST_F(FreeModeTest, EveryEnemyHasTheStatsOfItsLevelAndWalksTheMesh) {
    // Every region shown, so every enemy is awake.
    for (const char* group :
         {"farmAnimals", "jungleAnimals", "jungle2Animals", "hillAnimals", "waterAnimals"})
        FindAny(group)->SetActive(true);
    RunFrames(2);
    const std::vector<GameObject*> enemies = Enemies();
    // Ten in the regions' groups, and the sheepfold's wolf.
    ASSERT_EQ(enemies.size(), 11u);
    for (const GameObject* enemy : enemies) {
        const auto* status = enemy->GetComponent<combat::Status>();
        ASSERT_NE(status, nullptr) << enemy->name();
        EXPECT_EQ(status->level, FreeEnemies::LevelAt(enemy->transform().position()));
        EXPECT_GT(status->level, 1) << enemy->name() << " stands out of the farm";
        EXPECT_EQ(enemy->GetComponent<freemode::AutoCalculateStatus>()->currentLv, status->level);
        EXPECT_EQ(status->health, status->totalMaxHealth);
        const auto* agent = enemy->GetComponent<nav::NavMeshAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_TRUE(agent->isOnNavMesh()) << enemy->name() << " is off the navigation mesh";
    }
}

TEST_F(FreeModeTest, TheSheepfoldPensItsWolfBehindStoneWallsAndAHurdle) {
    int walls = 0, hurdles = 0;
    for (const engine::Transform* part : Get("/Sheepfold").transform().children()) {
        const GameObject& object = part->gameObject();
        if (object.name() == "FoldWall") {
            ++walls;
            EXPECT_EQ(object.tag(), "Wall");
        } else if (object.name() == "FoldHurdle") {
            ++hurdles;
            EXPECT_NE(object.tag(), "Wall") << "its snaps pass the hurdle's bars";
        }
    }
    EXPECT_EQ(walls, 5);
    EXPECT_EQ(hurdles, 1);
    GameObject& wolf = Get("Sheepfold/Wolf");
    // The horse waits east of the fold, within the wolf's notice: the wolf runs at it and stays
    // inside the walls (x -97 .. -89, z 89 .. 97).
    HorseTo({-84, 0, 93});
    RunFor(5);
    const Vec3 at = wolf.transform().position();
    EXPECT_EQ(wolf.GetComponent<combat::AiNavMesh>()->followTarget.get(), &Horse());
    EXPECT_LT(at.x, -89);
    EXPECT_GT(at.x, -97);
    EXPECT_GT(at.z, 89);
    EXPECT_LT(at.z, 97);
    EXPECT_GT(at.x, -90.5f) << "it came to the wall nearest the horse";
}

TEST_F(FreeModeTest, AFallenEnemyComesBackAtASpawnPoint) {
    FindAny("hillAnimals")->SetActive(true);
    RunFrames(2);
    GameObject& wolf = Get("hillAnimals/Wolf");
    const int level = wolf.GetComponent<combat::Status>()->level;
    const int expToLevel = HorseStatus().maxExp;  // a fresh horse's first level
    const std::size_t before = Enemies().size();
    wolf.GetComponent<combat::Status>()->OnDamage(100000, 0);
    RunFrames(2);
    GameObject* remains = e.Find("EnemyRemains");
    ASSERT_NE(remains, nullptr);
    EXPECT_NE(remains->GetComponent<combat::RespawnMonsterC>(), nullptr);
    // The win teaches the horse: the wolf's experience, and a new level once it reaches the first.
    const int earned = FreeEnemies::kExpPerLevel * level;
    EXPECT_EQ(HorseStatus().level, earned >= expToLevel ? 2 : 1);
    EXPECT_EQ(HorseStatus().exp, earned >= expToLevel ? earned - expToLevel : earned);
    EXPECT_EQ(Enemies().size(), before - 1);
    RunFor(3.5f);
    ASSERT_EQ(Enemies().size(), before);
    GameObject* back = nullptr;
    for (GameObject* enemy : Enemies()) {
        if (!enemy->transform().parent())
            back = enemy;
    }
    ASSERT_NE(back, nullptr) << "the new wolf stands at the root";
    EXPECT_EQ(back->name(), "Wolf");
    EXPECT_EQ(back->GetComponent<combat::Status>()->level, level);
    bool nearAPoint = false;
    for (const GameObject* point : e.FindGameObjectsWithTag("SpawnPoint")) {
        const Vec3 off = back->transform().position() - point->transform().position();
        nearAPoint = nearAPoint ||
                     (off.x >= -0.01f && off.x <= 10.01f && off.z >= -0.01f && off.z <= 10.01f);
    }
    EXPECT_TRUE(nearAPoint);
}

// Every few seconds a fox that has someone to chase casts its fire, with a clip for the cast.
TEST_F(FreeModeTest, AFoxCastsItsFireWithItsCastClip) {
    FindAny("waterAnimals")->SetActive(true);
    RunFrames(2);
    GameObject& fox = Get("waterAnimals/Fox");
    HorseTo(fox.transform().position() + Vec3{8, 0.05f, 0});
    bool cast = false;
    for (int frame = 0; frame < 8 * 60 && !cast; ++frame) {
        RunFrames(1);
        const auto* clips = fox.GetComponent<animation::Animation>();
        cast = clips && clips->IsPlaying("cast");
    }
    EXPECT_TRUE(cast);
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(FreeModeTest, AHazardPatchStingsOncePerStep) {
    combat::Status& status = HorseStatus();
    const int full = status.health;
    HorseTo(Get("ThornPatch").transform().position());
    EXPECT_EQ(status.health, full - (50 - FreeHorse::kDefence));
    RunFor(1);
    EXPECT_EQ(status.health, full - (50 - FreeHorse::kDefence));
}

TEST_F(FreeModeTest, TheRegionsSwitchTheirAnimals) {
    EXPECT_TRUE(Active("farmAnimals")) << "the horse starts in the farm yard";
    EXPECT_FALSE(Active("hillAnimals"));
    HorseTo({-25, 0.05f, 80});
    EXPECT_EQ(LogCount("spawn Hill animals"), 1);
    EXPECT_TRUE(Active("hillAnimals"));
    EXPECT_FALSE(Active("farmAnimals"));
}

TEST_F(FreeModeTest, TheNavigationMeshReachesTheWalls) {
    const auto& nav = e.Get<nav::NavWorld>();
    const std::vector<Vec3> path = nav.FindPath({0, 0, 0}, {-85, 0, -40});
    ASSERT_FALSE(path.empty());
    EXPECT_LT(engine::GroundDistance(path.back(), {-85, 0, -40}), 1.0f);
}

}  // namespace
}  // namespace content::testing

namespace content::testing {
namespace {

TEST_F(FreeModeTest, AKickHurtsTheEnemyInFrontAndShowsItsBar) {
    FindAny("hillAnimals")->SetActive(true);
    RunFrames(2);
    GameObject& wolf = Get("hillAnimals/Wolf");
    const combat::Status& status = *wolf.GetComponent<combat::Status>();
    const Vec3 at = wolf.transform().position();
    Horse().transform().SetPosition(at + Vec3{0, 0.05f, -2.5f});
    Horse().transform().SetEulerAngles({0, 0, 0});
    RunFrames(2);
    Horse().GetComponent<kit::AttackTrigger>()->Attack();
    RunFor(0.5f);
    EXPECT_LT(status.health, status.totalMaxHealth);
    EXPECT_TRUE(Active("monHpBorder"));
}

}  // namespace
}  // namespace content::testing

namespace content::testing {
namespace {

// The first object below `root` whose name starts with `stem`.
GameObject* FirstBelow(GameObject& root, std::string_view stem) {
    for (engine::Transform* child : root.transform().children()) {
        if (child->gameObject().name().starts_with(stem))
            return &child->gameObject();
        if (GameObject* found = FirstBelow(child->gameObject(), stem))
            return found;
    }
    return nullptr;
}

TEST_F(FreeModeTest, TheBiteMovesTheNeckAndHeadButNotTheLegs) {
    GameObject& model = Get("/Horse/Horse");
    auto* clips = model.GetComponent<animation::Animation>();
    ASSERT_NE(clips, nullptr);
    GameObject* neck = FirstBelow(model, "Neck1");
    GameObject* head = FirstBelow(model, "Head");
    GameObject* leg = FirstBelow(model, "LeftHind");
    ASSERT_TRUE(neck && head && leg);
    const animation::AnimationState& bite = *clips->State("runBite");
    EXPECT_TRUE(bite.Animates(neck->transform()));
    EXPECT_TRUE(bite.Animates(head->transform()));
    EXPECT_FALSE(bite.Animates(leg->transform()));
    // The run is not masked: it still moves the legs under the bite.
    EXPECT_TRUE(clips->State("run")->Animates(leg->transform()));
}

TEST_F(FreeModeTest, TheHorseIsTheOneCharacterToChoose) {
    const auto* characters = Get("Database").GetComponent<kit::CharacterDataC>();
    ASSERT_NE(characters, nullptr);
    ASSERT_EQ(characters->player.size(), 1u);
    EXPECT_EQ(characters->player[0].playerName, FreeHorse::kCharacterName);
    EXPECT_EQ(characters->player[0].playerName, Horse().name());
    EXPECT_TRUE(characters->player[0].characterSelectModel);
}

TEST_F(FreeModeTest, TheStampWavesShardsHitWithTheCoresDamage) {
    FindAny("hillAnimals")->SetActive(true);
    RunFrames(2);
    GameObject& wolf = Get("hillAnimals/Wolf");
    const combat::Status& status = *wolf.GetComponent<combat::Status>();
    // Out of the core's reach, in the front shard's.
    const float gap = FreeShots::kStampShardRing + 0.3f;
    Horse().transform().SetPosition(wolf.transform().position() + Vec3{0, 0.05f, -gap});
    Horse().transform().SetEulerAngles({0, 0, 0});
    RunFrames(2);
    ASSERT_GT(gap, FreeShots::kStampCore + 0.5f + 0.6f);
    ASSERT_TRUE(Horse().GetComponent<kit::AttackTrigger>()->UseSkill(0));
    RunFor(0.35f);  // its cast
    GameObject* wave = e.Find("StampWave");
    ASSERT_NE(wave, nullptr);
    const int damage = wave->GetComponent<kit::BulletStatus>()->totalDamage;
    EXPECT_GT(damage, 0);
    int shards = 0;
    for (engine::Transform* part : wave->transform().children()) {
        if (part->gameObject().name() != "WaveShard")
            continue;
        ++shards;
        const auto* bullet = part->gameObject().GetComponent<kit::BulletStatus>();
        EXPECT_EQ(bullet->totalDamage, damage);
        EXPECT_EQ(bullet->shooterTag, "Player");
    }
    EXPECT_EQ(shards, FreeShots::kStampShards);
    RunFor(0.1f);
    EXPECT_LT(status.health, status.totalMaxHealth) << "the shard in front reached the wolf";
}

TEST_F(FreeModeTest, TheFoxFireHoversThenBurstsAtAWallAndTheEffectsStandUpright) {
    // West along the farmhouse's east side, a little downwards, as from a rise.
    const Vec3 from{-29, 1.2f, 32};
    const auto wall = e.Get<physics::PhysicsWorld>().Raycast({from, {-1, 0, 0}}, 10);
    ASSERT_TRUE(wall && wall->gameObject->tag() == "Wall");
    // The horse stands by the wall, aside from the fire's path.
    HorseTo(wall->point + Vec3{1, -1.15f, 2.2f});
    combat::Status& horse = HorseStatus();
    const int full = horse.health;
    GameObject& fire =
        e.Instantiate(FreeShots::FoxFire(), from, engine::Quat::Euler(10, -90, 0), nullptr);
    fire.GetComponent<kit::BulletStatus>()->Setting(0, 20, "Enemy", {});
    const engine::Handle<GameObject> shot(fire);
    RunFor(FreeShots::kFoxFireHover / 2);
    EXPECT_FALSE(fire.GetComponent<combat::DelayBulletMove>()->isMoving());
    EXPECT_LT(engine::Distance(fire.transform().position(), from), 0.01f) << "it hovers";
    RunFor(FreeShots::kFoxFireHover);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(fire.GetComponent<combat::DelayBulletMove>()->isMoving());
    for (int frame = 0; shot && frame < 60; ++frame)
        RunFrames(1);
    EXPECT_FALSE(shot) << "the wall ended it";
    RunFrames(1);
    GameObject* burst = e.Find("FireBurst");
    GameObject* scorch = e.Find("Scorch");
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(scorch, nullptr);
    for (const GameObject* effect : {burst, scorch}) {
        EXPECT_GT(effect->transform().up().y, 0.999f) << effect->name() << " leans";
    }
    EXPECT_LT(horse.health, full) << "the burst singed the horse by the wall";
}

}  // namespace
}  // namespace content::testing
