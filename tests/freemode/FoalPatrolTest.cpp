// The placeholder foal: its agent walks it around the rock to its first point, then back to
// the second, and each arrival is logged once.
#include "freemode/FoalPatrol.h"

#include <gtest/gtest.h>

#include "support/WorldFixture.h"

namespace freemode {
namespace {

using engine::Vec3;

class FoalPatrolTest : public WorldFixture {
protected:
    // Runs until the line appears; on the way the foal never stands inside the rock.
    bool RunUntilLogged(std::string_view line, float seconds) {
        const engine::Transform& foal = Get("Foal").transform();
        const engine::Transform& rock = Get("FoalRock").transform();
        const Vec3 half = rock.localScale() / 2;
        return RunUntil(
            [&] {
                const Vec3 at = foal.position() - rock.position();
                EXPECT_FALSE(std::fabs(at.x) < half.x && std::fabs(at.z) < half.z)
                    << "the foal walked through the rock at " << foal.position().x << ", "
                    << foal.position().z;
                return LogCount(line) > 0;
            },
            seconds);
    }
};

TEST_F(FoalPatrolTest, WalksToTheFirstPointAroundTheRockThenBack) {
    const Vec3 start = Get("Foal").transform().position();
    const Vec3 a = Get("FoalPointA").transform().position();
    const Vec3 b = Get("FoalPointB").transform().position();
    const auto* patrol = Get("Foal").GetComponent<freemode::FoalPatrol>();
    EXPECT_EQ(patrol->heading(), 0);

    RunFor(1);
    EXPECT_GT(engine::GroundDistance(Get("Foal").transform().position(), start), 1.0f);

    ASSERT_TRUE(RunUntilLogged("Foal: arrived at FoalPointA", 15));
    EXPECT_LT(engine::GroundDistance(Get("Foal").transform().position(), a), 0.7f);
    EXPECT_EQ(patrol->heading(), 1);

    ASSERT_TRUE(RunUntilLogged("Foal: arrived at FoalPointB", 15));
    EXPECT_LT(engine::GroundDistance(Get("Foal").transform().position(), b), 0.7f);
    EXPECT_EQ(patrol->heading(), 0);
    EXPECT_EQ(LogCount("Foal: arrived at FoalPointA"), 1);
    EXPECT_EQ(LogCount("Foal: arrived at FoalPointB"), 1);
}

}  // namespace
}  // namespace freemode
