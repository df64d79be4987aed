// The hazard zone: the player is hurt once each time it walks in.
#include "combat/DamageAreaC.h"

#include <gtest/gtest.h>

#include "ProjectileScene.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"

namespace combat::testing {
namespace {

class DamageAreaCTest : public ProjectileScene {
protected:
    DamageAreaCTest() {
        engine::GameObject& zone = e.CreateObject("Thorns");
        zone.transform().SetPosition({0, 0, 10});
        auto& box = zone.AddComponent<physics::BoxCollider>();
        box.SetSize({4, 4, 4});
        box.SetIsTrigger(true);
        zone.AddComponent<DamageAreaC>();
    }
    void Walk(Status& walker, engine::Vec3 to) {
        physics::CharacterController& body =
            *walker.gameObject().GetComponent<physics::CharacterController>();
        body.Move(to - walker.transform().position());
        RunFrames(3);
    }
};

TEST_F(DamageAreaCTest, HurtsThePlayerByFiftyOncePerEntry) {
    Status& player = Body("Player", {0, 0, 0}, 200);
    RunFrames(2);
    Walk(player, {0, 0, 10});
    EXPECT_EQ(player.health, 150);
    RunFor(1);
    EXPECT_EQ(player.health, 150) << "standing inside deals no more";
    Walk(player, {0, 0, 0});
    Walk(player, {0, 0, 10});
    EXPECT_EQ(player.health, 100) << "a second entry, a second hit";
}

TEST_F(DamageAreaCTest, ThePlayersOwnRulesDecideWhatTheHitDoes) {
    Status& player = Body("Player", {0, 0, 0}, 200);
    player.def = 30;
    RunFrames(2);
    Walk(player, {0, 0, 10});
    EXPECT_EQ(player.health, 180) << "50 less a defence of 30";
}

TEST_F(DamageAreaCTest, SparesEveryoneButThePlayer) {
    Status& enemy = Body("Enemy", {0, 0, 0}, 200);
    Status& ally = Body("Ally", {3, 0, 0}, 200);
    RunFrames(2);
    Walk(enemy, {0, 0, 10});
    Walk(ally, {1, 0, 10});
    EXPECT_EQ(enemy.health, 200);
    EXPECT_EQ(ally.health, 200);
}

TEST_F(DamageAreaCTest, APlayerWithoutAStatusIsOneErrorLine) {
    engine::GameObject& ghost = e.CreateObject("Ghost");
    ghost.SetTag("Player");
    ghost.AddComponent<physics::CharacterController>();
    RunFrames(2);
    ghost.GetComponent<physics::CharacterController>()->Move({0, 0, 10});
    RunFrames(3);
    EXPECT_EQ(ErrorLogCount("Thorns: Ghost has no status to hurt"), 1);
}

}  // namespace
}  // namespace combat::testing
