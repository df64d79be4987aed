// The career levels with a task of the horse's own, played in the real world scene: the eat
// button shows only at the chosen level's own food, and the mate, once met, follows the horse home.
#include "content/CareerLevels.h"

#include <gtest/gtest.h>

#include <string>

#include "animation/Animator.h"
#include "career/DestroyObjects.h"
#include "career/mateattachdetach.h"
#include "career/playerTasks.h"
#include "combat/Status.h"
#include "content/LevelTable.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "game/Scenes.h"
#include "support/NamedCase.h"
#include "support/WorldFixture.h"
#include "ui/Button.h"

namespace content::testing {
namespace {

using engine::Vec3;

class CareerLevelPlay : public WorldFixture {
protected:
    // Into the career level, past the cut-scene and the start panel: the clock runs.
    void Enter(int level) {
        e.prefs().SetInt("m", 1);
        e.prefs().SetInt("T", 1);
        e.prefs().SetInt("Quest", level);
        e.LoadScene(game::Scenes::kMainScene);
        RunFrames(2);
        RunFor(LevelTable::Career()[level].cutSceneSeconds + 0.2f);
        flow::GUIFunctions::Instance->get()->startok();
        RunFrames(1);
    }
    bool ClockRuns() const { return flow::Timer::Insatnce->get()->timerIsRunning; }
};

// The horse is built before the level frame; its prompts and its breaker still find the HUD's
// prompts and the outcome controller.
TEST_F(CareerLevelPlay, TheHorseCarriesThePromptsAndTheBreaker) {
    Enter(1);
    engine::GameObject& horse = Get("Horse");
    const auto* tasks = horse.GetComponent<career::playerTasks>();
    ASSERT_NE(tasks, nullptr);
    for (const auto* prompt : {&tasks->eat_Btn, &tasks->water}) {
        ASSERT_TRUE(*prompt);
        EXPECT_FALSE((*prompt)->activeSelf()) << (*prompt)->name() << " waits for food or water";
        EXPECT_EQ((*prompt)->transform().parent()->gameObject().name(), "control");
    }
    const auto* breaker = horse.GetComponent<career::DestroyObjects>();
    ASSERT_NE(breaker, nullptr);
    EXPECT_EQ(breaker->QM.get(), flow::QuestManager::instance->get());
}

// The level's own meal: its eat button stops the clock and wins the level.
TEST_F(CareerLevelPlay, TheEatButtonAtTheLevelsMealWinsIt) {
    Enter(1);
    ASSERT_TRUE(WalkHorseUntil(
        Get("Level1/mashroom").transform().position(), [this] { return e.Find("eat_Btn"); }, 10));
    const animation::Animator& horse =
        *e.FindWithTag("Animal")->GetComponent<animation::Animator>();
    Get("eat_Btn").GetComponent<ui::Button>()->Press();
    RunFrames(2);
    EXPECT_FALSE(ClockRuns());
    // The success camera comes 3 s after the meal, the celebration 2 s after that.
    RunFor(5.2f);
    EXPECT_TRUE(horse.IsInState("H_Attack_Front_Legs"));
    RunFor(9);
    EXPECT_NE(e.Find("scuccessPopup"), nullptr);
}

struct MeadowCase {
    const char* name;
    int level;
};

const MeadowCase kMeadowCases[] = {
    {"TheTutorialLevel", 0},
    {"TheEatingLevel", 1},
    {"TheSleepingLevel", 4},
    {"TheDrinkingLevel", 12},
};

class FreeModesFeedingSpot : public CareerLevelPlay,
                             public ::testing::WithParamInterface<MeadowCase> {};

// Where free mode's feeding spot stands, a level has no food: the eat button never shows there,
// and the level's clock runs on.
TEST_P(FreeModesFeedingSpot, IsNoFoodInALevel) {
    // The fixture starts in free mode: that world shows where the spot stands.
    const Vec3 spot = Get("FoodSpot").transform().position();
    Enter(GetParam().level);
    const engine::GameObject& horse = Get("Horse");
    const auto shown = [this] { return e.Find("eat_Btn") != nullptr; };
    ASSERT_TRUE(WalkHorseUntil(
        spot,
        [&] { return shown() || engine::GroundDistance(horse.transform().position(), spot) < 1; },
        8))
        << "the horse did not reach the spot";
    RunFrames(2);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(ClockRuns());
}

INSTANTIATE_TEST_SUITE_P(Levels, FreeModesFeedingSpot, ::testing::ValuesIn(kMeadowCases),
                         CaseName<MeadowCase>);

// Level 5's farm gate beside the start slides 2 m north 3 s after the level comes on (during
// its opening cut-scene).
TEST_F(CareerLevelPlay, TheFarmGateOfLevelFiveSlidesOpen) {
    e.prefs().SetInt("m", 1);
    e.prefs().SetInt("T", 1);
    e.prefs().SetInt("Quest", 5);
    e.LoadScene(game::Scenes::kMainScene);
    RunFrames(2);
    engine::GameObject& gate = Get("reposition");
    const Vec3 closed = gate.transform().position();
    RunFor(2.8f);
    EXPECT_FLOAT_EQ(gate.transform().position().z, closed.z);
    RunFor(0.3f);
    EXPECT_NEAR(gate.transform().position().z, closed.z + 2, 1e-4f);
}

// Behind a won level's popup the world comes to rest 20 s after the popup shows.
TEST_F(CareerLevelPlay, TheWorldBehindTheSuccessPopupComesToRest) {
    Enter(1);
    ASSERT_TRUE(WalkHorseUntil(
        Get("Level1/mashroom").transform().position(), [this] { return e.Find("eat_Btn"); }, 10));
    Get("eat_Btn").GetComponent<ui::Button>()->Press();
    ASSERT_TRUE(RunUntil([this] { return e.Find("scuccessPopup"); }, 15));
    RunFor(19.5f);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1);
    RunFor(1);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 0);
}

struct FallCase {
    const char* name;
    int playercount;
    const char* shown;
};

const FallCase kFalls[] = {
    {"TheFirstPose", 0, "Body"},
    {"TheThirdPose", 2, "Body2"},
    {"AnIndexOfNoPoseFallsBackToTheFirst", 7, "Body"},
};

class FallenHorse : public CareerLevelPlay, public ::testing::WithParamInterface<FallCase> {};

// A killed horse leaves its body in the pose the saved "playercount" picks.
TEST_P(FallenHorse, LiesInTheSavedPose) {
    e.prefs().SetInt("playercount", GetParam().playercount);
    Enter(9);
    e.FindWithTag("Animal")->GetComponent<combat::Status>()->OnDamage(10000, 0);
    RunFrames(2);
    engine::GameObject& body = Get("FallenHorse");
    for (const char* pose : {"Body", "Body1", "Body2"}) {
        const engine::Transform* part = body.transform().Find(pose);
        ASSERT_NE(part, nullptr) << pose;
        EXPECT_EQ(part->gameObject().activeSelf(), std::string_view(pose) == GetParam().shown)
            << pose;
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, FallenHorse, ::testing::ValuesIn(kFalls), CaseName<FallCase>);

TEST_F(CareerLevelPlay, TheMateFollowsTheHorseHome) {
    Enter(7);
    const engine::Handle<engine::GameObject> mate(&Get("mate"));
    const Vec3 mateStart = mate->transform().position();
    career::mateattachdetach* follower = career::mateattachdetach::instance->get();
    ASSERT_NE(follower, nullptr);
    ASSERT_TRUE(WalkHorseUntil(
        mateStart, [&] { return follower->atachted; }, 10));
    RunFor(2.5f);  // the HUD comes back after the meeting
    ASSERT_TRUE(WalkHorseTo(Get("homecheck").transform().position(), 2.5f, 15));
    RunFor(1);
    const Vec3 horse = Get("Horse").transform().position();
    ASSERT_GT(engine::GroundDistance(horse, mateStart), 8) << "the horse went home";
    EXPECT_GT(engine::GroundDistance(mate->transform().position(), mateStart), 2)
        << "the mate left its place";
    EXPECT_LE(engine::GroundDistance(mate->transform().position(), horse), 5.5f)
        << "and keeps close to the horse";
}

}  // namespace
}  // namespace content::testing
