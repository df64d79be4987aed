// The levels built from the race and destroy content: every race level has its start line with
// its own countdown, one to four opponents tagged "AI" on paths of their own, known to the
// countdown and the finish; career level 2 races one wild horse from the HUD's countdown; the
// destroy levels stand ten breakable props that the touch-destroyer leaves alone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "career/OpponentRunner.h"
#include "career/TriangleExplosion.h"
#include "career/carwheel.h"
#include "career/countdown.h"
#include "career/racestart.h"
#include "career/racinglevelcheck.h"
#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "game/Scenes.h"
#include "support/NamedCase.h"
#include "support/WorldLevelFixture.h"

namespace content::testing {
namespace {

// Failure messages name the case.
using ::PrintTo;

class LevelContentTest : public WorldLevelFixture {
protected:
    std::vector<engine::GameObject*> Opponents() const {
        std::vector<engine::GameObject*> out;
        for (auto* runner : e.FindObjectsOfType<career::OpponentRunner>()) {
            if (runner->gameObject().CompareTag("AI"))
                out.push_back(&runner->gameObject());
        }
        return out;
    }
};

struct CourseCase {
    const char* name;
    int level;
    std::size_t opponents;
    // Whether the level must have a cart, recognised by its carwheel component.
    bool cart;
};

class RaceCourse : public LevelContentTest, public ::testing::WithParamInterface<CourseCase> {};

TEST_P(RaceCourse, HasItsStartItsOpponentsAndItsFinish) {
    const CourseCase& c = GetParam();
    Enter(3, c.level);
    const std::vector<engine::GameObject*> opponents = Opponents();
    ASSERT_EQ(opponents.size(), c.opponents);
    // A set drops duplicates, so two opponents on the same path leave it smaller than the number
    // of opponents. Paths are flattened to floats because vectors of floats can be ordered: (0, 0,
    // 0), (0, 0, 4) becomes 0, 0, 0, 4. Height is left out, so paths that differ only in y count
    // as the same.
    std::set<std::vector<float>> paths;
    for (engine::GameObject* o : opponents) {
        std::vector<float> flat;
        for (const engine::Vec3& p : o->GetComponent<career::OpponentRunner>()->path)
            flat.insert(flat.end(), {p.x, p.z});
        paths.insert(flat);
        EXPECT_FALSE(o->GetComponent<animation::Animator>()->GetBool("run"))
            << "they wait for the countdown";
    }
    EXPECT_EQ(paths.size(), c.opponents) << "each runs a path of its own";

    auto* start = e.FindObjectOfType<career::racestart>();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->countdown);
    // The countdown must exist but be switched off, since it is the start line that sets it going.
    EXPECT_FALSE(start->countdown->activeSelf());
    const auto* count = start->countdown->GetComponent<career::countdown>();
    ASSERT_NE(count, nullptr);
    auto* finish = e.FindObjectOfType<career::racinglevelcheck>();
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->maincam);
    // Both lists name the slots in the same order, so index i means the same opponent in each.
    // Keep them in step when a slot is added.
    const std::vector<const engine::Handle<animation::Animator>*> known{
        &finish->ai_horseanima, &finish->ai_horseanima1, &finish->ai_horseanima2,
        &finish->ai_horseanima3};
    const std::vector<const engine::Handle<animation::Animator>*> released{
        &count->aianim, &count->ai1, &count->ai2, &count->ai3};
    for (std::size_t i = 0; i < 4; ++i) {
        const animation::Animator* animator = known[i]->get();
        // Slots must be filled from the front without gaps: with two opponents, slots 0 and 1 hold
        // an animator and slots 2 and 3 are empty. The comparison below covers the empty slots
        // too, where both sides must be null.
        EXPECT_EQ(animator != nullptr, i < c.opponents) << "slot " << i;
        EXPECT_EQ(released[i]->get(), animator) << "the countdown releases whom the finish stops";
        if (animator) {
            EXPECT_TRUE(animator->gameObject().CompareTag("AI"));
        }
    }
    // Checked both ways, so a cart in a level that should have none fails as well.
    EXPECT_EQ(e.FindObjectOfType<career::carwheel>() != nullptr, c.cart);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RaceCourse,
    ::testing::Values(CourseCase{"Race0", 0, 1, false}, CourseCase{"Race1", 1, 2, true},
                      CourseCase{"Race2", 2, 2, false}, CourseCase{"Race3", 3, 3, true},
                      CourseCase{"Race4", 4, 3, false}, CourseCase{"Race5", 5, 4, false}),
    CaseName<CourseCase>);

TEST_F(LevelContentTest, CareerLevelTwoRacesOneWildHorseFromTheHudsCountdown) {
    Enter(1, 2);
    ASSERT_EQ(Opponents().size(), 1u);
    EXPECT_EQ(e.FindObjectOfType<career::racestart>(), nullptr) << "the start panel starts it";
    engine::GameObject* hudCount = flow::GUIFunctions::Instance.get()->Countdown.get();
    ASSERT_NE(hudCount, nullptr);
    const auto* count = hudCount->GetComponent<career::countdown>();
    ASSERT_NE(count, nullptr);
    // Taking the front is allowed because the count was asserted to be one. The HUD's countdown
    // must point at this horse's animator, or the horse would never be released.
    EXPECT_EQ(count->aianim.get(), Opponents().front()->GetComponent<animation::Animator>());
    auto* finish = e.FindObjectOfType<career::racinglevelcheck>();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->ai_horseanima.get(), count->aianim.get());
}

class DestroyLevel : public LevelContentTest, public ::testing::WithParamInterface<int> {};

TEST_P(DestroyLevel, StandsTenBreakablePropsAndShowsTheCounter) {
    Enter(1, GetParam());
    const auto props = e.FindObjectsOfType<career::TriangleExplosion>();
    // An ASSERT on the exact number, since the loop below would pass without checking anything if
    // no props were found.
    ASSERT_EQ(props.size(), 10u);
    for (const auto* prop : props) {
        EXPECT_EQ(prop->gameObject().name(), "TriangleExplosion");
        EXPECT_FALSE(prop->gameObject().CompareTag("DestObj"))
            << "a touch-destroyer would take it before it shatters";
    }
    const ui::Text* counter = flow::QuestManager::instance.get()->destroyobjcount.get();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->gameObject().activeSelf()) << "the destroy counter is shown";
    // Nothing has been broken in the two frames since the start, so the count still reads zero.
    EXPECT_EQ(counter->text, "0");
}

// These are career levels, as the test enters with mode 1.
INSTANTIATE_TEST_SUITE_P(Table, DestroyLevel, ::testing::Values(5, 6, 8));

}  // namespace
}  // namespace content::testing
