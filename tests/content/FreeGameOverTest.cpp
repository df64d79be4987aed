// Free mode's death and retry in the world the game builds: the fallen horse brings up the
// game-over box 3 s later; the retry builds the horse again at the last checkpoint, 0.2 higher,
// with the values saved at its death and a HUD wired to it; quitting leads to "Title".
#include <gtest/gtest.h>

#include "combat/HealthBarC.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "freemode/GameOverC.h"
#include "game/Scenes.h"
#include "kit/FollowCamera.h"
#include "kit/Inventory.h"
#include "support/WorldFixture.h"

namespace content::testing {
namespace {

using engine::GameObject;

class FreeGameOverTest : public WorldFixture {
protected:
    FreeGameOverTest() { RunFor(0.2f); }  // the start's checkpoint saves the horse's place
    GameObject& Horse() { return Get("/Horse"); }
    combat::Status& Status() { return *Horse().GetComponent<combat::Status>(); }
    // Away from every checkpoint: the retry starts from the last one walked into.
    void HorseStrayed() {
        Horse().transform().SetPosition({20, 0.05f, -10});
        RunFor(0.2f);
    }
    freemode::GameOverC& Fall() {
        Status().OnDamage(100000, 0);
        RunFrames(2);
        return *Get("FallenHorse").GetComponent<freemode::GameOverC>();
    }
};

TEST_F(FreeGameOverTest, TheBoxComesThreeSecondsAfterTheFallAndTheHudGoesWithTheHorse) {
    freemode::GameOverC& over = Fall();
    EXPECT_FALSE(Active("/Canvas")) << "wired to the fallen horse";
    RunFor(2.9f);
    EXPECT_FALSE(over.menuShown());
    RunFor(0.2f);
    EXPECT_TRUE(over.menuShown());
}

TEST_F(FreeGameOverTest, TheRetryBuildsTheHorseAtTheCheckpointWithTheValuesItDiedWith) {
    Status().exp = 40;
    Horse().GetComponent<kit::Inventory>()->cash = 77;
    const engine::Vec3 checkpoint{0, 0, 0};  // where the horse starts
    HorseStrayed();
    Fall();
    RunFor(3.1f);
    Get("FallenHorse").GetComponent<freemode::GameOverC>()->LoadData();
    RunFrames(2);

    GameObject& horse = Horse();
    EXPECT_EQ(horse.tag(), "Player");
    const engine::Vec3 at = horse.transform().position();
    EXPECT_NEAR(at.x, checkpoint.x, 0.3f);
    EXPECT_NEAR(at.z, checkpoint.z, 0.3f);
    EXPECT_GT(at.y, checkpoint.y + 0.05f) << "0.2 above the saved place, settling";
    EXPECT_EQ(Status().exp, 40);
    EXPECT_EQ(Status().health, Status().maxHealth) << "at full health";
    EXPECT_EQ(horse.GetComponent<kit::Inventory>()->cash, 77);
    EXPECT_FALSE(Active("FallenHorse"));
    EXPECT_EQ(Get("/Canvas").GetComponent<combat::HealthBarC>()->player.get(), &horse);
    EXPECT_EQ(Get("/MainCamera").GetComponent<kit::FollowCamera>()->target.get(), &horse);
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(FreeGameOverTest, QuitGameLeavesForTheTitle) {
    freemode::GameOverC& over = Fall();
    RunFor(3.1f);
    over.QuitGame();
    RunFrames(2);
    EXPECT_EQ(e.activeScene(), game::Scenes::kTitle);
}

}  // namespace
}  // namespace content::testing
