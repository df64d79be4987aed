// The level frame of the world scene as the game builds it: one level object per row of the
// level table under each container, carrying that row's settings, and the opening of a level:
// the horse at its start point, the clock given its limit, the task text, the start panel after
// the cut-scene; the rider in race mode; the tutorial offer in place of all that while due.
#include <gtest/gtest.h>

#include "graphics/SkinnedMeshRenderer.h"

#include <utility>

#include <string>

#include "content/LevelTable.h"
#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "flow/LevelManager.h"
#include "flow/Timer.h"
#include "game/Scenes.h"
#include "kit/CameraInputMapper.h"
#include "support/VecNear.h"
#include "support/WorldLevelFixture.h"

namespace content::testing {
namespace {

class LevelFrameTest : public WorldLevelFixture {
protected:
    float ClockLeft() const { return flow::Timer::Insatnce.get()->timeRemaining; }
};

class CareerLevelOpening : public LevelFrameTest, public ::testing::WithParamInterface<int> {};

TEST_P(CareerLevelOpening, OpensWithItsOwnSettings) {
    const int level = GetParam();
    Enter(1, level);
    const LevelSetup& setup = LevelTable::Career()[level];
    engine::GameObject& object = Get("carermode/CareerLevels/Level" + std::to_string(level));
    const auto* manager = object.GetComponent<flow::LevelManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->level_discription, setup.task);
    EXPECT_FLOAT_EQ(manager->time, setup.timeLimit);
    EXPECT_FLOAT_EQ(ClockLeft(), setup.timeLimit);
    EXPECT_EQ(flow::GUIFunctions::Instance.get()->infoText->text, setup.task);
    EXPECT_EQ(flow::GUIFunctions::Instance.get()->infotext2->text, setup.task);
    EXPECT_TRUE(VecNear(Get("Horse").transform().position(), setup.horseStart, 0.05f));
}

INSTANTIATE_TEST_SUITE_P(Table, CareerLevelOpening, ::testing::Range(0, LevelTable::kCareerLevels));

// A row without a builder would be a level with nothing to do.
TEST(LevelTableRows, EveryLevelOfBothModesHasItsContent) {
    for (const auto& [mode, rows] :
         {std::pair{"career", LevelTable::Career()}, std::pair{"race", LevelTable::Race()}}) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_NE(rows[i].content, nullptr) << mode << " level " << i;
    }
}

TEST_F(LevelFrameTest, TheStartPanelFollowsTheCutScene) {
    Enter(1, 4);
    EXPECT_NE(e.Find("cutscene_Cam"), nullptr);
    EXPECT_EQ(e.Find("startinfo"), nullptr);
    EXPECT_EQ(e.Find("hud"), nullptr);
    RunFor(LevelTable::Career()[4].cutSceneSeconds + 0.1f);
    EXPECT_EQ(e.Find("cutscene_Cam"), nullptr);
    EXPECT_NE(e.Find("startinfo"), nullptr);
}

// The camera pad's input mapper frames the start point while the career cut-scene plays; the
// follow camera is back on the horse after it.
TEST_F(LevelFrameTest, TheCameraPadsTargetIsTheStartPointDuringTheCutScene) {
    Enter(1, 4);
    const auto* manager = Get("carermode/CareerLevels/Level4").GetComponent<flow::LevelManager>();
    ASSERT_NE(manager, nullptr);
    const kit::CameraInputMapper* mapper = manager->InputMapper.get();
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(mapper->target.get(), manager->playerpos.get());
    RunFor(LevelTable::Career()[4].cutSceneSeconds + 0.1f);
    EXPECT_EQ(mapper->target.get(), nullptr);
}

TEST_F(LevelFrameTest, RaceModeShowsTheRiderAtItsStartFacingLikeTheHorseAndAstrideIt) {
    Enter(3, 2);
    const LevelSetup& setup = LevelTable::Race()[2];
    engine::GameObject& rider = Get("cowboy");
    EXPECT_TRUE(VecNear(rider.transform().position(), setup.riderStart, 0.01f));
    EXPECT_TRUE(VecNear(rider.transform().forward(), Get("Horse").transform().forward(), 0.01f));
    // Wherever its object stands, the rider is drawn astride the world's horse: its outfit and
    // scarf bend with that horse's bones.
    for (const char* part : {"Outfit", "Scarf"}) {
        const engine::Transform* clothes = rider.transform().Find(part);
        ASSERT_NE(clothes, nullptr) << part;
        const auto* skin = clothes->gameObject().GetComponent<graphics::SkinnedMeshRenderer>();
        ASSERT_NE(skin, nullptr) << part;
        EXPECT_TRUE(skin->CanSkin()) << part;
        ASSERT_FALSE(skin->bones.empty()) << part;
        EXPECT_EQ(&skin->bones.front()->transform().root().gameObject(), &Get("Horse")) << part;
    }
    EXPECT_EQ(e.Find("carermode"), nullptr);
    EXPECT_NE(e.Find("racemode/RaceLevels/Level2"), nullptr);
}

TEST_F(LevelFrameTest, WhileTheTutorialIsDueTheOfferShowsAndTheLevelWaits) {
    Enter(1, 3, 0);
    EXPECT_NE(e.Find("tutorialPan"), nullptr);
    EXPECT_FLOAT_EQ(ClockLeft(), 10) << "the clock keeps the value it was made with";
    RunFor(5);
    EXPECT_EQ(e.Find("startinfo"), nullptr);
    EXPECT_NE(e.Find("carermode/CareerLevels/Level3"), nullptr);
}

TEST_F(LevelFrameTest, FreeModeHasNoLevelFrame) {
    Enter(0, 0);
    EXPECT_EQ(e.Find("LevelCanvas"), nullptr);
    EXPECT_EQ(e.Find("QuestManager"), nullptr);
    EXPECT_NE(e.Find("HomeButton"), nullptr);
}

}  // namespace
}  // namespace content::testing
