// The pen check: the horse's entry ends the level once two kills are counted, fires once, and an
// earlier entry (or any other body) leaves it armed.
#include <gtest/gtest.h>

#include "career/cagepencheck.h"
#include "engine/Engine.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"
#include "support/LevelFixture.h"
#include "support/NamedCase.h"

namespace career {
namespace {

using engine::Vec3;

constexpr Vec3 kOutside{6, 0, 0};

// The pen in a career level whose clock runs with 100 s to go.
class PenCheck : public LevelFixture {
protected:
    PenCheck() {
        Enter(kCareer, 0, [this](engine::Engine& engine) {
            StartClock(engine, 100);
            pen = &engine.CreateObject("cagepencheck");
            auto& volume = pen->AddComponent<physics::BoxCollider>();
            volume.SetSize({4, 2, 4});
            volume.SetIsTrigger(true);
            pen->AddComponent<cagepencheck>();
        });
    }

    physics::CharacterController& Body(const char* tag) {
        engine::GameObject& body = e.CreateObject(tag);
        body.SetTag(tag);
        body.transform().SetPosition(kOutside);
        return body.AddComponent<physics::CharacterController>();
    }
    // Steps the body into the pen and back out, a few frames each way.
    void WalkInAndOut(physics::CharacterController& body) {
        body.Move(Vec3{} - body.transform().position());
        RunFrames(3);
        if (body.gameObject().activeInHierarchy() && !finished())
            body.Move(kOutside - body.transform().position());
        RunFrames(3);
    }
    bool finished() { return !pen->activeSelf(); }
    bool clockRunning() { return clock().timerIsRunning; }

    engine::GameObject* pen = nullptr;
};

struct EntryCase {
    const char* name;
    const char* tag;
    int kills;
    bool fires;
};

class PenEntry : public PenCheck, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PenEntry, EndsTheLevelOnlyForTheHorseAfterTwoKills) {
    const EntryCase& c = GetParam();
    outcome().deathcounts = c.kills;
    WalkInAndOut(Body(c.tag));
    EXPECT_EQ(finished(), c.fires) << "disarmed by hiding itself";
    EXPECT_EQ(clockRunning(), !c.fires);
    EXPECT_EQ(outcome().successcam->activeSelf(), c.fires) << "the destroy completion starts";
    EXPECT_EQ(outcome().RunningCoroutines(), c.fires ? 1u : 0u);
}

// Kills 1 and 2 sit on either side of the threshold, and 5 shows that it is a minimum, not an
// exact match. The enemy and the ally have enough kills, so only the tag can hold them back.
INSTANTIATE_TEST_SUITE_P(Table, PenEntry,
                         ::testing::Values(EntryCase{"HorseWithNoKills", "Animal", 0, false},
                                           EntryCase{"HorseWithOneKill", "Animal", 1, false},
                                           EntryCase{"HorseWithTwoKills", "Animal", 2, true},
                                           EntryCase{"HorseWithMoreKills", "Animal", 5, true},
                                           EntryCase{"EnemyWithTwoKills", "Enemy", 2, false},
                                           EntryCase{"AllyWithTwoKills", "Ally", 2, false}),
                         CaseName<EntryCase>);

TEST_F(PenCheck, AnEarlyEntryLeavesItArmedForALaterOne) {
    physics::CharacterController& horse = Body("Animal");
    outcome().deathcounts = 1;
    WalkInAndOut(horse);
    EXPECT_FALSE(finished());
    EXPECT_TRUE(clockRunning());

    outcome().deathcounts = 2;
    WalkInAndOut(horse);
    EXPECT_TRUE(finished());
    EXPECT_FALSE(clockRunning());
    EXPECT_EQ(outcome().RunningCoroutines(), 1u);
}

TEST_F(PenCheck, AHorseStandingInsideWhenTheSecondKillComesMustWalkInAgain) {
    physics::CharacterController& horse = Body("Animal");
    outcome().deathcounts = 1;
    horse.Move(Vec3{} - horse.transform().position());
    RunFrames(3);
    outcome().deathcounts = 2;
    RunFrames(30);
    EXPECT_FALSE(finished()) << "the pen reacts to an entry, not to the count";
    horse.Move(kOutside - horse.transform().position());
    RunFrames(3);
    WalkInAndOut(horse);
    EXPECT_TRUE(finished());
}

}  // namespace
}  // namespace career
