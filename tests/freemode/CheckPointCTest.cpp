// Checkpoints: the character walking in saves its values and the checkpoint's place, so a
// retry starts there.
#include "freemode/CheckPointC.h"

#include <gtest/gtest.h>

#include "FreeModeCharacter.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"

namespace freemode::testing {
namespace {

class CheckPointCTest : public SceneTest {
protected:
    CheckPointCTest() {
        AddTestPlatform(e);
        engine::GameObject& post = e.CreateObject("Pen gate");
        post.transform().SetPosition({8, 1, -3});
        auto& box = post.AddComponent<physics::BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetIsTrigger(true);
        post.AddComponent<CheckPointC>();
    }

    engine::GameObject& Body(const std::string& tag) {
        engine::GameObject& body =
            e.Instantiate(CharacterTemplate(AddDatabase(e)), {30, 0, 30}, {});
        body.SetTag(tag);
        body.AddComponent<physics::SphereCollider>().SetRadius(0.5f);
        body.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
        RunFrames(1);
        return body;
    }
};

TEST_F(CheckPointCTest, TheCharacterWalkingInSavesItsValuesAndTheCheckpointsPlace) {
    engine::GameObject& character = Body("Player");
    character.GetComponent<kit::Status>()->level = 4;
    character.transform().SetPosition({8.5f, 1, -3});
    RunFrames(2);
    EXPECT_FLOAT_EQ(e.prefs().GetFloat("PlayerX"), 8);
    EXPECT_FLOAT_EQ(e.prefs().GetFloat("PlayerY"), 1);
    EXPECT_FLOAT_EQ(e.prefs().GetFloat("PlayerZ"), -3);
    EXPECT_EQ(e.prefs().GetInt("TempPlayerLevel"), 4);
    EXPECT_EQ(LogLineCount("Checkpoint saved: Pen gate"), 1);
}

TEST_F(CheckPointCTest, OthersWalkingInSaveNothing) {
    engine::GameObject& wolf = Body("Enemy");
    wolf.transform().SetPosition({8, 1, -3});
    RunFrames(2);
    EXPECT_FALSE(e.prefs().HasKey("PlayerX"));
    EXPECT_FALSE(e.prefs().HasKey("TempPlayerLevel"));
}

}  // namespace
}  // namespace freemode::testing
