// The countryside around the levels: on every level of the level table its solid scenery stays
// clear of where the level plays (its own pieces, the horse's start, the opponents' paths, the
// meadow's rocks and food), the ground holds up and the navigation surface covers all of that,
// and a horse that walks off towards the hills is stopped on the flat.
#include <gtest/gtest.h>

#include "combat/Status.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "career/OpponentRunner.h"
#include "content/LevelTable.h"
#include "engine/Engine.h"
#include "nav/NavSurface.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "support/WorldFixture.h"
#include "support/WorldLevelFixture.h"

namespace content::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

// Room for the horse's body around what it walks to.
constexpr float kClearance = 3;

struct LevelCase {
    std::string name;
    int mode;  // 1 career, 3 race
    int level;
    Vec3 horseStart;
    Vec3 riderStart;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<LevelCase> EveryLevel() {
    std::vector<LevelCase> cases;
    for (int i = 0; i < LevelTable::kCareerLevels; ++i) {
        const LevelSetup& s = LevelTable::Career()[static_cast<std::size_t>(i)];
        cases.push_back({"Career" + std::to_string(i), 1, i, s.horseStart, s.horseStart});
    }
    for (int i = 0; i < LevelTable::kRaceLevels; ++i) {
        const LevelSetup& s = LevelTable::Race()[static_cast<std::size_t>(i)];
        cases.push_back({"Race" + std::to_string(i), 3, i, s.horseStart, s.riderStart});
    }
    return cases;
}

struct Area {
    Vec3 min{1e9f, 1e9f, 1e9f};
    Vec3 max{-1e9f, -1e9f, -1e9f};
    void Take(Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    bool OverlapsOnTheGround(const physics::Aabb& b, float margin) const {
        return b.max.x > min.x - margin && b.min.x < max.x + margin && b.max.z > min.z - margin &&
               b.min.z < max.z + margin;
    }
};

class CountrysideOnALevel : public WorldLevelFixture,
                            public ::testing::WithParamInterface<LevelCase> {
protected:
    bool InCountryside(const GameObject& o) const {
        const GameObject* root = e.Find("Countryside");
        return root && (&o == root || o.transform().IsChildOf(root->transform()));
    }
    // Where the level plays: every collider that is not scenery (the level's volumes and
    // bodies, the meadow's rocks, food and ball, the horse), the starts, the opponents' paths.
    std::vector<Vec3> PlayPoints(const LevelCase& c) const {
        std::vector<Vec3> points{c.horseStart, c.riderStart};
        for (const physics::Collider* collider : e.FindObjectsOfType<physics::Collider>()) {
            const GameObject& o = collider->gameObject();
            if (InCountryside(o) || o.name() == "Ground")
                continue;
            const physics::Aabb b = collider->bounds();
            points.push_back(b.min);
            points.push_back(b.max);
        }
        for (const career::OpponentRunner* runner : e.FindObjectsOfType<career::OpponentRunner>())
            points.insert(points.end(), runner->path.begin(), runner->path.end());
        return points;
    }
};

TEST_P(CountrysideOnALevel, KeepsItsSolidsOffThePlayArea) {
    const LevelCase& c = GetParam();
    Enter(c.mode, c.level);
    ASSERT_NE(e.Find("Countryside"), nullptr);
    Area play;
    for (const Vec3 p : PlayPoints(c))
        play.Take(p);
    int solids = 0;
    for (const physics::Collider* collider : e.FindObjectsOfType<physics::Collider>()) {
        const GameObject& o = collider->gameObject();
        if (!InCountryside(o) || collider->isTrigger())
            continue;
        ++solids;
        const physics::Aabb b = collider->bounds();
        EXPECT_FALSE(play.OverlapsOnTheGround(b, kClearance))
            << o.name() << " at " << b.min.x << ".." << b.max.x << ", " << b.min.z << ".."
            << b.max.z << " stands in the play area " << play.min.x << ".." << play.max.x << ", "
            << play.min.z << ".." << play.max.z;
    }
    EXPECT_GT(solids, 0) << "the scenery has its colliders";
}

TEST_P(CountrysideOnALevel, TheGroundAndTheNavigationSurfaceCoverThePlayArea) {
    const LevelCase& c = GetParam();
    Enter(c.mode, c.level);
    const GameObject* ground = e.Find("Ground");
    ASSERT_NE(ground, nullptr);
    const auto corners = ground->GetComponent<nav::NavSurface>()->WorldCorners();
    ASSERT_TRUE(corners.has_value());
    Area nav;
    for (const Vec3 p : *corners)
        nav.Take(p);
    const auto& physics = e.Get<physics::PhysicsWorld>();
    for (const Vec3 p : PlayPoints(c)) {
        const Vec3 above{p.x, 20, p.z};
        bool onGround = false;
        for (const auto& hit :
             physics.RaycastAll({above, {0, -1, 0}}, 40, physics::QueryTriggers::Ignore))
            onGround = onGround || (hit.gameObject && hit.gameObject->name() == "Ground");
        EXPECT_TRUE(onGround) << "no ground under " << p.x << ", " << p.z;
        EXPECT_TRUE(p.x >= nav.min.x && p.x <= nav.max.x && p.z >= nav.min.z && p.z <= nav.max.z)
            << "off the navigation surface: " << p.x << ", " << p.z;
    }
}

INSTANTIATE_TEST_SUITE_P(LevelTable, CountrysideOnALevel, ::testing::ValuesIn(EveryLevel()),
                         [](const ::testing::TestParamInfo<LevelCase>& level) {
                             return level.param.name;
                         });

// Free mode: straight north from the start, through the yard's north gate, to the hills.
class CountrysideWalk : public WorldFixture {};

TEST_F(CountrysideWalk, TheHorseIsStoppedOnTheFlatBeforeTheHills) {
    GameObject& horse = Get("Horse");
    // The hills' wolves bite whoever comes by: this walk is about the ground, not the fight.
    auto* status = horse.GetComponent<combat::Status>();
    ASSERT_NE(status, nullptr);
    status->immortal = true;
    EXPECT_FALSE(WalkHorseTo({0, 0, 160}, 1, 40)) << "the walls stop it short";
    const Vec3 at = horse.transform().position();
    EXPECT_GT(at.z, 80) << "through the gate and over the meadow";
    EXPECT_LT(at.z, 100) << "but not into the hills";
    EXPECT_NEAR(at.y, 0, 0.2f) << "on the ground";
}

}  // namespace
}  // namespace content::testing
