// Teleporters: the character walks in and the next map loads with it standing at the named
// spawn point; mounts are told to go first; a rider is refused where mounts are not allowed.
#include "freemode/TeleporterC.h"

#include <gtest/gtest.h>

#include "FreeModeCharacter.h"
#include "freemode/GlobalConditionC.h"
#include "freemode/SpawnPlayerC.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace freemode::testing {
namespace {

// A mount that counts, in a tally that outlives it, the times it was told to go.
class CountingMount final : public engine::Component {
public:
    explicit CountingMount(int& tally) {
        Answer("DestroySelf", [&tally] { ++tally; });
    }
};

class TeleporterCTest : public SceneTest {
protected:
    TeleporterCTest() {
        AddTestPlatform(e);
        e.RegisterScene("Farm", [this](engine::Engine& engine) {
            engine::GameObject& door = engine.CreateObject("Door");
            door.transform().SetPosition({10, 0, 0});
            auto& box = door.AddComponent<physics::BoxCollider>();
            box.SetSize({2, 2, 2});
            box.SetIsTrigger(true);
            door.AddComponentWith<TeleporterC>([this](TeleporterC& t) {
                t.teleportToMap = "Lake";
                t.spawnPointName = "Shore";
                t.allowMountEnter = allowMount;
            });
            for (const char* name : {"Pony", "Cart horse"}) {
                engine::GameObject& mount = engine.CreateObject(name);
                mount.SetTag("Mount");
                mount.AddComponent<CountingMount>(toldToGo);
            }
        });
        e.RegisterScene("Lake", [this](engine::Engine& engine) {
            engine.CreateObject("Shore").transform().SetPosition({-20, 3, 7});
            engine::GameObject& start = engine.CreateObject("PlayerStart");
            start.AddComponentWith<SpawnPlayerC>([this](SpawnPlayerC& s) { s.player = character; });
        });
        database = &AddDatabase(e);
        e.DontDestroyOnLoad(*database);
        character = CharacterTemplate(*database);
    }

    // The character, carried from map to map, standing at the origin of the farm.
    engine::GameObject& Walker() {
        e.StartIn("Farm");
        engine::GameObject& walker = e.Instantiate(character, {}, {});
        walker.AddComponent<physics::SphereCollider>().SetRadius(0.5f);
        walker.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
        e.DontDestroyOnLoad(walker);
        RunFrames(2);
        return walker;
    }

    void WalkIn(engine::GameObject& walker) {
        walker.transform().SetPosition({10, 0.5f, 0});
        RunFrames(3);
    }

    engine::GameObject* database = nullptr;
    engine::TemplateRef character;
    int toldToGo = 0;
    bool allowMount = true;
};

TEST_F(TeleporterCTest, TheCharacterArrivesAtTheNamedSpawnPointWithoutItsMount) {
    engine::GameObject& walker = Walker();
    WalkIn(walker);
    EXPECT_EQ(e.activeScene(), "Lake");
    EXPECT_EQ(walker.GetComponent<kit::Status>()->spawnPointName, "Shore");
    EXPECT_TRUE(VecNear(walker.transform().position(), {-20, 3, 7}));
    EXPECT_FLOAT_EQ(e.prefs().GetFloat("PlayerX"), -20);
    EXPECT_EQ(e.FindGameObjectsWithTag("Player").size(), 1u);
}

TEST_F(TeleporterCTest, EveryMountIsToldToGoBeforeTheMapChanges) {
    WalkIn(Walker());
    EXPECT_EQ(e.activeScene(), "Lake");
    EXPECT_EQ(toldToGo, 2);
}

TEST_F(TeleporterCTest, ARiderIsRefusedOnlyWhereMountsAreNotAllowed) {
    struct Case {
        bool allowMountEnter;
        bool riding;
        bool travels;
    };
    for (const Case c : {Case{true, false, true}, Case{true, true, true}, Case{false, false, true},
                         Case{false, true, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "allow " << c.allowMountEnter << ", riding " << c.riding);
        allowMount = c.allowMountEnter;
        GlobalConditionC::freezePlayer = c.riding;
        engine::GameObject& walker = Walker();
        WalkIn(walker);
        EXPECT_EQ(e.activeScene(), c.travels ? "Lake" : "Farm");
        e.Destroy(&walker);
        RunFrames(1);
    }
}

TEST_F(TeleporterCTest, OnlyThePlayerTravels) {
    Walker().SetTag("Ally");
    WalkIn(Get("Character"));
    EXPECT_EQ(e.activeScene(), "Farm");
}

}  // namespace
}  // namespace freemode::testing
