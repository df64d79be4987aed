// The time freezer: the world is held 20 s of game time after its object is shown, and let go
// when the object is hidden; hidden sooner, nothing is held.
#include "career/TimeStoper.h"

#include <gtest/gtest.h>

#include "CareerSceneFixture.h"
#include "engine/Engine.h"
#include "support/NamedCase.h"

namespace career {
namespace {

// Failure messages name the case.
using ::PrintTo;

struct FreezeCase {
    const char* name;
    float shownFor;   // seconds before it is hidden (or looked at)
    bool hide;        // hidden at that point
    float timeScale;  // seen then
};

class TimeStoperTest : public testing::CareerSceneFixture,
                       public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(TimeStoperTest, FreezesTwentySecondsAfterItIsShown) {
    const FreezeCase& c = GetParam();
    engine::Handle<engine::GameObject> freezer;
    Enter(1, [&](engine::Engine& engine) {
        engine::GameObject& object = engine.CreateObject("TimeStoper");
        object.AddComponent<TimeStoper>();
        freezer = object;
    });
    RunFor(c.shownFor);
    if (c.hide) {
        freezer->SetActive(false);
        RunFor(25);
    }
    EXPECT_FLOAT_EQ(e.time().timeScale(), c.timeScale);
}

INSTANTIATE_TEST_SUITE_P(Table, TimeStoperTest,
                         ::testing::Values(FreezeCase{"RunsBeforeTwentySeconds", 19.9f, false, 1},
                                           FreezeCase{"HeldAfterTwentySeconds", 20.1f, false, 0},
                                           FreezeCase{"HiddenSoonerNeverHolds", 10, true, 1},
                                           FreezeCase{"HiddenAfterTheFreezeLetsGo", 21, true, 1}),
                         CaseName<FreezeCase>);

}  // namespace
}  // namespace career
