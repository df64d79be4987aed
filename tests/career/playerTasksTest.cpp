// The horse's food and drink prompts: what each entry and exit shows and hides, for food, water,
// both at once and bodies of any other tag; the hints are optional.
#include "career/playerTasks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CareerSceneFixture.h"
#include "support/NamedCase.h"

namespace career::testing {
namespace {

using engine::Vec3;

// Where the prompts stand after a walk: each step puts the horse at one of the places.
enum class Place { Away, Food, Water, Both, Other };

struct PromptCase {
    const char* name;
    std::vector<Place> walk;
    bool eat, water, lastinfo, eatinfo;  // shown at the end
    bool withHints = true;
};

const PromptCase kPromptCases[] = {
    {"NothingBeforeAnyFood", {}, false, false, true, false},
    {"AtFoodTheEatButtonAndHintShow", {Place::Food}, true, false, false, true},
    {"LeavingFoodBringsTheEarlierHintBack", {Place::Food, Place::Away}, false, false, true, false},
    {"BackAtFoodAgain", {Place::Food, Place::Away, Place::Food}, true, false, false, true},
    {"AtWaterOnlyTheDrinkPrompt", {Place::Water}, false, true, true, false},
    {"LeavingWaterHidesTheDrinkPrompt", {Place::Water, Place::Away}, false, false, true, false},
    {"WhereBothOverlapBothShow", {Place::Both}, true, true, false, true},
    {"LeavingTheFoodOfTheOverlapKeepsTheDrink",
     {Place::Both, Place::Water},
     false,
     true,
     true,
     false},
    {"LeavingTheWaterOfTheOverlapKeepsTheFood",
     {Place::Both, Place::Food},
     true,
     false,
     false,
     true},
    {"OtherTagsAreIgnored", {Place::Other}, false, false, true, false},
    {"FromFoodIntoAnOtherTagIsLeavingTheFood",
     {Place::Food, Place::Other},
     false,
     false,
     true,
     false},
    // Hints not set: the objects stay as they were.
    {"WithoutHintsOnlyTheButton", {Place::Food}, true, false, true, false, false},
    {"WithoutHintsLeaving", {Place::Food, Place::Away}, false, false, true, false, false},
};

class PlayerTaskPrompts : public CareerSceneFixture,
                          public ::testing::WithParamInterface<PromptCase> {
protected:
    void SetUp() override { Enter(1); }
    engine::GameObject& Hidden(const char* name) {
        engine::GameObject& o = e.CreateObject(name);
        o.SetActive(false);
        return o;
    }
    Vec3 At(Place p) const {
        switch (p) {
            case Place::Food:
                return {-10, 0, 0};
            case Place::Water:
                return {10, 0, 0};
            case Place::Both:
                return {0, 0, 0};
            case Place::Other:
                return {0, 0, 10};
            case Place::Away:
                break;
        }
        return kAway;
    }
};

TEST_P(PlayerTaskPrompts, ShowWhatTheWalkCallsFor) {
    const PromptCase& c = GetParam();
    // Food spans x -12..2, water -2..12: they overlap around the origin.
    Volume("Food", {-5, 0, 0}, 14).SetTag("Food");
    Volume("Water", {5, 0, 0}, 14).SetTag("Water");
    Volume("Other", {0, 0, 10}, 4).SetTag("Ally");
    engine::GameObject& eat = Hidden("eat_Btn");
    engine::GameObject& water = Hidden("water");
    engine::GameObject& lastinfo = e.CreateObject("lastinfo");
    engine::GameObject& eatinfo = Hidden("eatinfo");
    horse().AddComponentWith<playerTasks>([&](playerTasks& t) {
        t.eat_Btn = eat;
        t.water = water;
        if (c.withHints) {
            t.lastinfo = lastinfo;
            t.eatinfo = eatinfo;
        }
    });
    for (Place p : c.walk)
        Move(horse(), At(p));
    EXPECT_EQ(eat.activeSelf(), c.eat);
    EXPECT_EQ(water.activeSelf(), c.water);
    EXPECT_EQ(lastinfo.activeSelf(), c.lastinfo);
    EXPECT_EQ(eatinfo.activeSelf(), c.eatinfo);
}

INSTANTIATE_TEST_SUITE_P(Walks, PlayerTaskPrompts, ::testing::ValuesIn(kPromptCases),
                         CaseName<PromptCase>);

}  // namespace
}  // namespace career::testing
