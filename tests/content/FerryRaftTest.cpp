// The raft at the farm's lake: it lies in the water by the track, offers the horse "[E] Ride",
// carries it standing on its deck over the water's surface, drifts slowly on the stick, and
// puts the horse off beside it.
#include "content/FerryRaft.h"

#include <gtest/gtest.h>

#include "ShoreScene.h"
#include "content/Countryside.h"
#include "content/TriggerVolume.h"
#include "content/WorldLook.h"
#include "engine/Math.h"
#include "kit/Mount.h"
#include "kit/StoryFlags.h"

namespace content::testing {
namespace {

using engine::Vec3;

class FerryRaftTest : public ShoreScene {
protected:
    FerryRaftTest() {
        engine::GameObject& floor = e.CreateObject("Ground");
        floor.transform().SetPosition({0, -0.5f, 0});
        AddBox(floor, {.size = {400, 1, 400}});
        errors = Build([](SceneBuild& build) { BuildFerryRaft(build, WorldLook::Make()); });
        raft = &Get("FerryRaft");
        mount = raft->GetComponent<kit::Mount>();
    }

    float FromLakeCentre(Vec3 at) const {
        return engine::OnGround(at - CountryLake::kCentre).Length();
    }
    // Beside the raft, on its left.
    void ComeNear() { HorseAt(raft->transform().position() + raft->transform().right() * -3.0f); }

    int errors = 0;
    engine::GameObject* raft = nullptr;
    kit::Mount* mount = nullptr;
};

TEST_F(FerryRaftTest, LiesInTheLakeByTheTrackWithAllItsParts) {
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(ErrorLogCount(), 0) << "a character controller, a saddle, its clips";
    EXPECT_TRUE(raft->CompareTag("Mount"));
    const Vec3 at = raft->transform().position();
    EXPECT_LT(FromLakeCentre(at), CountryLake::kRadius - 1) << "on the water";
    EXPECT_GT(FromLakeCentre(at), CountryLake::kRadius - 5) << "at its edge";
    EXPECT_LT(engine::OnGround(at - Vec3{-62, 0, -36}).Length(), 8) << "where the track ends";
}

TEST_F(FerryRaftTest, TheHorseGetsOnStandsOverTheWaterAndDriftsOnTheStick) {
    EXPECT_EQ(Prompt(), "");
    ComeNear();
    EXPECT_EQ(Prompt(), "[E] Ride");
    PressE();
    RunFor(1);
    ASSERT_EQ(mount->phase(), kit::Mount::Phase::Riding);
    EXPECT_EQ(horse->transform().parent(), &Get("FerryRaft/Deck/Saddle").transform());
    EXPECT_EQ(Prompt(), "[E] Get off");
    EXPECT_EQ(follow->target.get(), raft);
    // The hooves on the deck, above the water however the deck rocks.
    for (int i = 0; i < 8; ++i) {
        RunFor(0.4f);
        EXPECT_GT(horse->transform().position().y, CountryLake::kSurface + 0.25f);
    }

    const Vec3 start = raft->transform().position();
    stick->Hold(0, 1);
    RunFor(5);
    stick->Release();
    const float went = engine::OnGround(raft->transform().position() - start).Length();
    EXPECT_GT(went, 4) << "it moves on the stick";
    EXPECT_LT(went, 5 * 4.0f) << "slowly, as a raft";
    EXPECT_TRUE(raft->GetComponent<animation::Animation>()->IsPlaying("raftDrifting"));
    EXPECT_LT(
        engine::OnGround(horse->transform().position() - raft->transform().position()).Length(),
        0.5f)
        << "the horse goes with it";

    RunFor(4);  // coming to rest
    EXPECT_TRUE(raft->GetComponent<animation::Animation>()->IsPlaying("raftBobbing"));
    PressE();
    RunFor(1);
    EXPECT_EQ(mount->phase(), kit::Mount::Phase::Free);
    EXPECT_EQ(horse->transform().parent(), nullptr);
    EXPECT_FALSE(kit::StoryFlags::freezePlayer.get());
    EXPECT_GT(
        engine::OnGround(horse->transform().position() - raft->transform().position()).Length(),
        2.0f)
        << "beside the deck, not on it";
}

}  // namespace
}  // namespace content::testing
