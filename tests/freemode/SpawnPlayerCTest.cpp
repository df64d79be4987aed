// The start of a map: the first map builds the character at the start point; a later one
// moves the character that came along to its named spawn point. Both save where it stands.
#include "freemode/SpawnPlayerC.h"

#include <gtest/gtest.h>

#include "FreeModeCharacter.h"
#include "kit/AttackTrigger.h"
#include "kit/FollowCamera.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace freemode::testing {
namespace {

class SpawnPlayerCTest : public SceneTest {
protected:
    SpawnPlayerCTest() {
        AddTestPlatform(e);
        character = CharacterTemplate(AddDatabase(e));
    }

    engine::GameObject& Camera(const std::string& name) {
        engine::GameObject& camera = e.CreateObject(name);
        camera.SetTag("MainCamera");
        camera.AddComponent<kit::FollowCamera>();
        return camera;
    }

    engine::GameObject& Start(engine::Vec3 at, float yaw) {
        engine::GameObject& start = e.CreateObject("PlayerStart");
        start.SetActive(false);
        start.transform().SetPositionAndRotation(at, engine::Quat::Euler({0, yaw, 0}));
        start.AddComponentWith<SpawnPlayerC>([this](SpawnPlayerC& s) { s.player = character; });
        start.SetActive(true);
        return start;
    }

    engine::Vec3 SavedPosition() {
        return {e.prefs().GetFloat("PlayerX"), e.prefs().GetFloat("PlayerY"),
                e.prefs().GetFloat("PlayerZ")};
    }

    engine::TemplateRef character;
};

TEST_F(SpawnPlayerCTest, TheFirstMapBuildsTheCharacterAtItsStartAndSavesIt) {
    engine::GameObject& camera = Camera("Main Camera");
    e.Get<input::Input>().SetCursorLocked(false);
    Start({3, 1, -2}, 90);
    engine::GameObject& built = Get("Character");
    EXPECT_TRUE(VecNear(built.transform().position(), {3, 1, -2}));
    EXPECT_TRUE(VecNear(built.transform().forward(),
                        engine::Quat::Euler({0, 90, 0}) * engine::Vec3::Forward()));
    EXPECT_EQ(camera.GetComponent<kit::FollowCamera>()->target.get(), &built);
    EXPECT_TRUE(VecNear(SavedPosition(), {3, 1, -2})) << "a game over now retries from here";
    EXPECT_EQ(e.prefs().GetInt("TempPlayerMaxHP"), 100);
    EXPECT_EQ(e.prefs().GetInt("TempQuestSlotSize"), 10);
    EXPECT_TRUE(e.Get<input::Input>().cursorLocked());
    EXPECT_FALSE(e.Get<input::Input>().cursorVisible());
}

TEST_F(SpawnPlayerCTest, ACharacterFromAnotherMapGoesToItsSpawnPointUnlessAGameIsLoading) {
    struct Case {
        const char* spawnPointName;
        bool loading;
        engine::Vec3 standsAt;
    };
    for (const Case c : {Case{"Gate", false, {40, 2, 40}}, Case{"Gate", true, {1, 0, 1}},
                         Case{"Nowhere", false, {1, 0, 1}}}) {
        SCOPED_TRACE(::testing::Message() << c.spawnPointName << (c.loading ? ", loading" : ""));
        engine::GameObject& arrived = e.Instantiate(character, {1, 0, 1}, {});
        arrived.GetComponent<kit::Status>()->spawnPointName = c.spawnPointName;
        engine::GameObject& gate = e.CreateObject("Gate");
        gate.transform().SetPosition({40, 2, 40});
        SpawnPlayerC::onLoadGame = c.loading;
        engine::GameObject& start = Start({0, 0, 0}, 0);
        EXPECT_TRUE(VecNear(arrived.transform().position(), c.standsAt));
        EXPECT_TRUE(VecNear(SavedPosition(), c.standsAt));
        EXPECT_FALSE(SpawnPlayerC::onLoadGame.get());
        EXPECT_EQ(e.FindGameObjectsWithTag("Player").size(), 1u) << "no second character";
        EXPECT_EQ(ErrorLogCount("no spawn point \"Nowhere\" in this map"),
                  std::string_view(c.spawnPointName) == "Nowhere" ? 1 : 0);
        for (engine::GameObject* o : {&arrived, &gate, &start})
            e.Destroy(o);
        RunFrames(1);
    }
}

TEST_F(SpawnPlayerCTest, TheCameraThatCameAlongStaysAndTheMapsOwnGoes) {
    engine::GameObject& carried = Camera("Carried Camera");
    Camera("Map Camera");
    kit::AttackTrigger::mainCam = engine::Handle<engine::GameObject>(&carried);
    e.Instantiate(character, {}, {});
    Start({}, 0);
    RunFrames(1);
    EXPECT_EQ(FindAny("Map Camera"), nullptr);
    EXPECT_TRUE(Active("Carried Camera"));
}

TEST_F(SpawnPlayerCTest, WithoutATemplateOrACharacterItIsLogged) {
    character = nullptr;
    Start({}, 0);
    EXPECT_EQ(ErrorLogCount("SpawnPlayerC has no player template"), 1);
    EXPECT_FALSE(e.prefs().HasKey("PlayerX"));
}

}  // namespace
}  // namespace freemode::testing
