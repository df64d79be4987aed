// Free mode's two maps in the world the game builds: the character walks into the teleporter on
// the farm's lake and stands at the far shore's landing with the same values, HUD and camera;
// the far shore joins it to its own records; the way back puts it at the farm's pier with the
// farm's regions; leaving free mode leaves the carried objects behind.
#include <gtest/gtest.h>

#include "combat/AreaSpawner.h"
#include "combat/HealthBarC.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "freemode/GameOverC.h"
#include "game/Scenes.h"
#include "kit/FollowCamera.h"
#include "kit/Inventory.h"
#include "kit/QuestProgress.h"
#include "support/WorldFixture.h"

namespace content::testing {
namespace {

using engine::GameObject;

class FreeMapsTest : public WorldFixture {
protected:
    FreeMapsTest() { RunFor(0.2f); }
    GameObject& Horse() { return Get("/Horse"); }
    // Straight into the teleporter's ring: the map changes at the end of that frame.
    void StepInto(const char* teleporter) {
        Horse().transform().SetPosition(Get(teleporter).transform().position() +
                                        engine::Vec3{0, 0.05f, 0});
        RunFrames(3);
    }
    float DistanceTo(const char* point) {
        return (Horse().transform().position() - Get(point).transform().position()).Length();
    }
};

TEST_F(FreeMapsTest, TheCharacterCrossesToTheFarShoreAndBackAsItWas) {
    GameObject* horse = &Horse();
    GameObject* hud = &Get("/Canvas");
    GameObject* camera = &Get("/MainCamera");
    horse->GetComponent<combat::Status>()->exp = 33;
    horse->GetComponent<kit::QuestProgress>()->questProgress[1] = 2;

    StepInto("ToFarShore");
    ASSERT_EQ(e.activeScene(), game::Scenes::kFarShore);
    EXPECT_EQ(&Horse(), horse) << "the same character, not a new one";
    EXPECT_LT(DistanceTo("FerryLanding"), 0.5f);
    EXPECT_EQ(&Get("/Canvas"), hud);
    EXPECT_EQ(Get("/Canvas").GetComponent<combat::HealthBarC>()->player.get(), horse);
    EXPECT_EQ(e.FindGameObjectsWithTag("MainCamera"), std::vector<GameObject*>{camera})
        << "the map's own camera went";
    EXPECT_EQ(camera->GetComponent<kit::FollowCamera>()->target.get(), horse);
    EXPECT_EQ(horse->GetComponent<combat::Status>()->exp, 33);
    EXPECT_EQ(horse->GetComponent<kit::QuestProgress>()->questProgress[1], 2);
    EXPECT_EQ(horse->GetComponent<kit::Inventory>()->database.get(), &Get("/Database"))
        << "joined to this map's records";
    EXPECT_EQ(e.prefs().GetFloat("PlayerZ"), horse->transform().position().z)
        << "the arrival is the retry's place";

    RunFor(1);
    StepInto("ToTheFarm");
    ASSERT_EQ(e.activeScene(), game::Scenes::kMainScene);
    EXPECT_EQ(&Horse(), horse);
    EXPECT_LT(DistanceTo("LakePier"), 0.5f);
    EXPECT_EQ(horse->GetComponent<combat::AreaSpawner>()->farmAnimals.get(),
              &GetAny("/farmAnimals"))
        << "the farm's regions again";
    EXPECT_EQ(e.FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(FreeMapsTest, HomeToTheMenuLeavesTheCarriedObjectsBehind) {
    StepInto("ToFarShore");
    ASSERT_EQ(e.activeScene(), game::Scenes::kFarShore);
    e.LoadScene(game::Scenes::kMainMenu);
    RunFrames(2);
    for (const char* carried : {"/Horse", "/Canvas", "/Weather", "/MinimapCamera"})
        EXPECT_EQ(e.Find(carried), nullptr) << carried;
    EXPECT_EQ(e.FindWithTag("Player"), nullptr);
}

TEST_F(FreeMapsTest, ARetryOnTheFarShoreRebuildsTheCharacterThere) {
    StepInto("ToFarShore");
    ASSERT_EQ(e.activeScene(), game::Scenes::kFarShore);
    const engine::Vec3 landing = Get("FerryLanding").transform().position();
    Horse().GetComponent<combat::Status>()->OnDamage(100000, 0);
    RunFor(3.2f);
    Get("FallenHorse").GetComponent<freemode::GameOverC>()->LoadData();
    RunFrames(2);
    GameObject& horse = Horse();
    EXPECT_NEAR(horse.transform().position().x, landing.x, 0.3f);
    EXPECT_NEAR(horse.transform().position().z, landing.z, 0.3f);
    EXPECT_EQ(horse.GetComponent<kit::Inventory>()->database.get(), &Get("/Database"));
    EXPECT_EQ(Get("/Canvas").GetComponent<combat::HealthBarC>()->player.get(), &horse);
    EXPECT_EQ(ErrorLogCount(), 0);
}

}  // namespace
}  // namespace content::testing
