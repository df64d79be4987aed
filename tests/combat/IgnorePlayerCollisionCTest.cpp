// A moment after a projectile starts, it stops colliding with free mode's main player.
#include "combat/IgnorePlayerCollisionC.h"

#include <gtest/gtest.h>

#include "ProjectileScene.h"
#include "freemode/GlobalConditionC.h"
#include "physics/CharacterController.h"
#include "physics/PhysicsWorld.h"
#include "physics/SphereCollider.h"

namespace combat::testing {
namespace {

class IgnorePlayerCollisionCTest : public ProjectileScene {
protected:
    engine::GameObject& Rock() {
        engine::GameObject& rock = e.CreateObject("Rock");
        rock.AddComponent<physics::SphereCollider>();
        rock.AddComponent<IgnorePlayerCollisionC>();
        return rock;
    }
    physics::PhysicsWorld& world() const { return e.Get<physics::PhysicsWorld>(); }
};

TEST_F(IgnorePlayerCollisionCTest, IgnoresTheMainPlayerAfterAFifthOfASecond) {
    engine::GameObject& player = e.CreateObject("Hero");
    auto& body = player.AddComponent<physics::CharacterController>();
    freemode::GlobalConditionC::mainPlayer = engine::Handle<engine::GameObject>(&player);
    engine::GameObject& rock = Rock();
    auto& stone = *rock.GetComponent<physics::SphereCollider>();
    RunFor(0.15f);
    EXPECT_FALSE(world().GetIgnoreCollision(body, stone));
    RunFor(0.1f);
    EXPECT_TRUE(world().GetIgnoreCollision(body, stone));
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(IgnorePlayerCollisionCTest, WithoutAMainPlayerNothingHappens) {
    Rock();
    RunFor(0.5f);
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(IgnorePlayerCollisionCTest, AMainPlayerWithoutAColliderIsOneErrorLine) {
    engine::GameObject& player = e.CreateObject("Hero");
    freemode::GlobalConditionC::mainPlayer = engine::Handle<engine::GameObject>(&player);
    Rock();
    RunFor(0.5f);
    EXPECT_EQ(ErrorLogCount("Rock: IgnorePlayerCollisionC needs a collider"), 1);
}

}  // namespace
}  // namespace combat::testing
