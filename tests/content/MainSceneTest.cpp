// The world as the player meets it: every piece where it belongs and carrying what
// makes it work, the horse on its feet, the sky and fog of this scene only; and the scene built
// in every mode and on every level, with every reference it wires naming its object.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "animation/Animator.h"
#include "content/LevelTable.h"
#include "extras/DestroyOnPlayerTrigger.h"
#include "extras/RotateObjectC.h"
#include "extras/UpDownObjectC.h"
#include "freemode/FoalPatrol.h"
#include "game/Scenes.h"
#include "graphics/Camera.h"
#include "graphics/MeshRenderer.h"
#include "graphics/RenderSettings.h"
#include "horse/CameraScript.h"
#include "horse/FoodSpot.h"
#include "horse/FuriousAttack.h"
#include "horse/horseAnimControl.h"
#include "input/Input.h"
#include "input/TouchButton.h"
#include "input/VirtualJoystick.h"
#include "kit/Animal.h"
#include "kit/AnimalController.h"
#include "kit/CameraInputMapper.h"
#include "kit/FollowCamera.h"
#include "kit/PlayerInputController.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavMeshCache.h"
#include "nav/NavObstacle.h"
#include "nav/NavSurface.h"
#include "nav/NavWorld.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"
#include "physics/SphereCollider.h"
#include "support/NamedCase.h"
#include "support/WorldFixture.h"
#include "support/WorldLevelFixture.h"
#include "ui/Button.h"

namespace content::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

template <typename T>
bool Has(const GameObject& o) {
    return o.GetComponent<T>() != nullptr;
}
// Seen in the world: a renderer (a mesh, or a skinned figure) on the object or below it.
bool Drawn(const GameObject& o) {
    return o.GetComponentInChildren<graphics::Renderer>() != nullptr;
}
bool SolidBox(const GameObject& o) {
    const auto* box = o.GetComponent<physics::BoxCollider>();
    return box && !box->isTrigger();
}

// One row of the table: the object's name, the tag it must carry and a predicate over its
// components. The predicate returns a single bool, so a failure names the piece but not the
// component that is absent.
struct Piece {
    const char* name;
    const char* tag;
    std::function<bool(const GameObject&)> wired;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Piece.
// Without it, gtest would print a failing parameter as raw bytes.
void PrintTo(const Piece& piece, std::ostream* os) {
    *os << piece.name;
}

class MainScenePieces : public WorldFixture, public ::testing::WithParamInterface<Piece> {};

TEST_P(MainScenePieces, AreWiredAndTagged) {
    const Piece& piece = GetParam();
    const GameObject& object = Get(piece.name);
    // Both checks are EXPECT, so a wrong tag does not hide broken wiring. "Untagged" is a value to
    // match like the others: a piece that gains a tag by accident fails here.
    EXPECT_EQ(object.tag(), piece.tag);
    EXPECT_TRUE(piece.wired(object));
}

INSTANTIATE_TEST_SUITE_P(
    World, MainScenePieces,
    ::testing::Values(
        Piece{
            "Ground", "Untagged",
            [](const GameObject& o) { return SolidBox(o) && Has<nav::NavSurface>(o) && Drawn(o); }},
        Piece{"FoalRock", "Untagged",
              [](const GameObject& o) {
                  return SolidBox(o) && Has<nav::NavObstacle>(o) && Drawn(o);
              }},
        Piece{"Rock", "Untagged",
              [](const GameObject& o) {
                  return SolidBox(o) && Has<nav::NavObstacle>(o) && Drawn(o);
              }},
        // Free mode's character: the kit's input controller walks it.
        Piece{"Horse", "Player",
              [](const GameObject& o) {
                  return Has<kit::Animal>(o) && Has<physics::CharacterController>(o) &&
                         Has<animation::Animator>(o) && Has<kit::PlayerInputController>(o) &&
                         !Has<kit::AnimalController>(o) && Has<horse::horseAnimControl>(o) &&
                         Has<horse::FuriousAttack>(o) && Drawn(o);
              }},
        Piece{"FoodSpot", "Food",
              [](const GameObject& o) {
                  const auto* box = o.GetComponent<physics::BoxCollider>();
                  return box && box->isTrigger() && Has<horse::FoodSpot>(o) && Drawn(o);
              }},
        Piece{"SpinningMarker", "Untagged",
              [](const GameObject& o) { return Has<extras::RotateObjectC>(o) && Drawn(o); }},
        Piece{"Foal", "Ally",
              [](const GameObject& o) {
                  return Has<nav::NavMeshAgent>(o) && Has<freemode::FoalPatrol>(o) && Drawn(o);
              }},
        Piece{"PickUp", "Untagged",
              [](const GameObject& o) {
                  return Has<physics::SphereCollider>(o) &&
                         Has<extras::DestroyOnPlayerTrigger>(o) && Has<extras::UpDownObjectC>(o) &&
                         Drawn(o);
              }},
        Piece{"run_btn", "Untagged",
              [](const GameObject& o) { return Has<input::TouchButton>(o); }},
        Piece{"jump_btn", "Untagged",
              [](const GameObject& o) { return Has<input::TouchButton>(o); }},
        Piece{"cammove", "Untagged",
              [](const GameObject& o) { return Has<kit::CameraInputMapper>(o); }},
        Piece{"MainCamera", "MainCamera", [](const GameObject& o) {
                  return Has<graphics::Camera>(o) && Has<kit::FollowCamera>(o) &&
                         Has<horse::CameraScript>(o);
              }}));

class MainSceneTest : public WorldFixture {};

TEST_F(MainSceneTest, TheHorseStandsOnTheGroundAfterASecond) {
    // The first second gives the horse time to settle, whatever small gap it starts with. After it
    // the feet must be within 2 cm of height 0, the level of the ground.
    RunFor(1);
    const GameObject& horse = Get("Horse");
    const auto* controller = horse.GetComponent<physics::CharacterController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(horse.transform().position().y, 0.0f, 0.02f);
    // Standing, not sinking: another second changes nothing.
    RunFor(1);
    EXPECT_NEAR(horse.transform().position().y, 0.0f, 0.02f);
    // With no input for two seconds the animator must be in its resting state; a controller that
    // still took the horse for falling or moving would show here.
    EXPECT_TRUE(horse.GetComponent<animation::Animator>()->IsInState("Idle"));
}

TEST_F(MainSceneTest, TheHudHasTheJoystickAndHome) {
    const input::VirtualJoystick* stick = e.Get<input::Input>().Joystick();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->gameObject().name(), "Joystick");
    EXPECT_TRUE(stick->visible());
    const auto* home = Get("HomeButton").GetComponent<ui::Button>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->operable());
}

TEST_F(MainSceneTest, TheMainCameraIsTheView) {
    RunFrames(1);
    const graphics::Camera* view = graphics::Camera::Current(e);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(&view->gameObject(), e.FindWithTag("MainCamera"));
}

TEST_F(MainSceneTest, SkyAndFogBelongToThisSceneOnly) {
    const auto& settings = e.Get<graphics::RenderSettings>();
    EXPECT_TRUE(settings.fogEnabled());
    EXPECT_NE(settings.skybox(), nullptr);
    Get("HomeButton").GetComponent<ui::Button>()->Press();
    RunFrames(1);
    ASSERT_EQ(e.activeScene(), game::Scenes::kMainMenu);
    EXPECT_FALSE(settings.fogEnabled());
    EXPECT_EQ(settings.skybox(), nullptr);
}

TEST_F(MainSceneTest, TheFoalsRockStandsInTheWayOfItsPath) {
    const auto& nav = e.Get<nav::NavWorld>();
    ASSERT_NE(nav.mesh(), nullptr);
    const Vec3 a = Get("FoalPointA").transform().position();
    const Vec3 b = Get("FoalPointB").transform().position();
    const std::vector<Vec3> path = nav.FindPath(b, a);
    ASSERT_GE(path.size(), 3u) << "a straight path: the rock is not in the navigation mesh";
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += engine::Distance(path[i - 1], path[i]);
    EXPECT_GT(length, engine::Distance(a, b) + 1.0f);
}

// The meadow's static boxes are the same at every visit, so its mesh is built once a run.
TEST_F(MainSceneTest, AVisitAgainTakesTheNavigationMeshOfTheFirst) {
    ASSERT_NE(e.Get<nav::NavWorld>().mesh(), nullptr);
    ASSERT_EQ(nav::NavMeshCache::builds(), 1);
    for (int visit = 2; visit <= 3; ++visit) {
        e.LoadScene(game::Scenes::kMainMenu);
        RunFrames(1);
        e.LoadScene(game::Scenes::kMainScene);
        RunFrames(2);
        ASSERT_EQ(e.activeScene(), game::Scenes::kMainScene);
        EXPECT_NE(e.Get<nav::NavWorld>().mesh(), nullptr) << "visit " << visit;
    }
    EXPECT_EQ(nav::NavMeshCache::builds(), 1);
}

// The world scene as each mode and level builds it: "m" picks the mode (0 free, 1 career, 3
// race), "Quest" or "Quest1" the level, which its selector shows.
struct BuildCase {
    std::string name;
    int mode;
    int level;
    std::string shown;  // the object that the mode and level show
};

void PrintTo(const BuildCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<BuildCase> EveryModeAndLevel() {
    std::vector<BuildCase> cases{{"FreeMode", 0, 0, "PickUp"}};
    for (int i = 0; i < LevelTable::kCareerLevels; ++i) {
        const std::string level = "Level" + std::to_string(i);
        cases.push_back({"Career" + level, 1, i, "carermode/CareerLevels/" + level});
    }
    for (int i = 0; i < LevelTable::kRaceLevels; ++i) {
        const std::string level = "Level" + std::to_string(i);
        cases.push_back({"Race" + level, 3, i, "racemode/RaceLevels/" + level});
    }
    return cases;
}

class MainSceneBuild : public WorldLevelFixture, public ::testing::WithParamInterface<BuildCase> {};
class MainSceneLevelBuild : public MainSceneBuild {};

// A path that names no object, or several, is an error line of the scene build ("Scene
// \"MainScene\": ..."): a misspelt path in any mode fails here, not in a playthrough.
TEST_P(MainSceneBuild, WiresEveryReferenceByItsPath) {
    const BuildCase& c = GetParam();
    Enter(c.mode, c.level);
    ASSERT_EQ(e.activeScene(), game::Scenes::kMainScene);
    for (const auto& line : e.log().Lines())
        EXPECT_EQ(line.text.find("Scene \""), std::string::npos) << line.text;
    EXPECT_NE(e.Find(c.shown), nullptr) << c.shown;
}

// Free mode's props, built or hidden: none of them may stand beside a level's own task (the
// feeding spot would show the eat button, the ball and the foal would be targets and company).
TEST_P(MainSceneBuild, HasFreeModesPropsInFreeModeOnly) {
    const BuildCase& c = GetParam();
    Enter(c.mode, c.level);
    const auto built = [this](std::string_view name) {
        bool found = false;
        e.ForEachObject([&](const GameObject& o) { found |= o.name() == name; });
        return found;
    };
    const bool free = c.mode == 0;
    for (const char* prop : {"FoodSpot", "Ball", "Foal", "FoalPointA", "PickUp", "PickUpShine"})
        EXPECT_EQ(built(prop), free) << prop;
}

// In a level, what a task names by tag (food, water, targets, company, enemies, rivals) is the
// chosen level's own: the shared world around it carries no tag but the horse's and the camera's.
TEST_P(MainSceneLevelBuild, ItsTaggedObjectsAreTheChosenLevelsOwn) {
    const BuildCase& c = GetParam();
    Enter(c.mode, c.level);
    const GameObject* level = e.Find(c.shown);
    ASSERT_NE(level, nullptr) << c.shown;
    const auto inLevel = [level](const GameObject& o) {
        for (const engine::Transform* t = &o.transform(); t; t = t->parent()) {
            if (&t->gameObject() == level)
                return true;
        }
        return false;
    };
    e.ForEachObject([&](const GameObject& o) {
        if (!o.activeInHierarchy() || o.CompareTag("Untagged") || o.CompareTag("Animal") ||
            o.CompareTag("MainCamera"))
            return;
        EXPECT_TRUE(inLevel(o)) << o.name() << " (tag \"" << o.tag() << "\") outside " << c.shown;
    });
}

INSTANTIATE_TEST_SUITE_P(EveryModeAndLevel, MainSceneBuild,
                         ::testing::ValuesIn(EveryModeAndLevel()), CaseName<BuildCase>);

std::vector<BuildCase> EveryLevel() {
    std::vector<BuildCase> cases = EveryModeAndLevel();
    std::erase_if(cases, [](const BuildCase& c) { return c.mode == 0; });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, MainSceneLevelBuild, ::testing::ValuesIn(EveryLevel()),
                         CaseName<BuildCase>);

}  // namespace
}  // namespace content::testing
