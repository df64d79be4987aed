// The player's place in a race: measured along the course, shown as "2nd / 4" once the start
// volume has fired, and kept as the race ended.
#include "career/RacePlace.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Engine.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"
#include "ui/Text.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

struct LineCase {
    const char* name;
    int place, field;
    const char* line;
};

class PlaceLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PlaceLine, ReadsAsAnOrdinalOfTheField) {
    EXPECT_EQ(career::RacePlace::PlaceLine(GetParam().place, GetParam().field), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceLine,
                         ::testing::Values(LineCase{"First", 1, 4, "1st / 4"},
                                           LineCase{"Second", 2, 4, "2nd / 4"},
                                           LineCase{"Third", 3, 5, "3rd / 5"},
                                           LineCase{"Fourth", 4, 4, "4th / 4"},
                                           LineCase{"Eleventh", 11, 13, "11th / 13"},
                                           LineCase{"TwentySecond", 22, 30, "22nd / 30"}),
                         CaseName<LineCase>);

class RacePlaceTest : public SceneTest {
protected:
    // A course from (0, 0, 0) to `finish`, the player and three opponents at their places.
    void Open(Vec3 finish, Vec3 player, std::array<Vec3, 3> opponents, bool withVolume = true) {
        horse = &e.CreateObject("Horse");
        horse->transform().SetPosition(player);
        for (std::size_t k = 0; k < opponents.size(); ++k) {
            runners[k] = &e.CreateObject("ai" + std::to_string(k));
            runners[k]->transform().SetPosition(opponents[k]);
        }
        volume = &e.CreateObject("racestart");
        GameObject& holder = e.CreateObject("racePlace");
        badge = &e.CreateObject("placeBadge", &holder.transform());
        text = &e.CreateObject("placeText", &badge->transform()).AddComponent<ui::Text>("");
        place = &holder.AddComponentWith<career::RacePlace>([&](career::RacePlace& p) {
            p.horse = Handle<GameObject>(*horse);
            for (GameObject* r : runners)
                p.runners.emplace_back(*r);
            p.start = {0, 0, 0};
            p.finish = finish;
            if (withVolume)
                p.startVolume = Handle<GameObject>(*volume);
            p.badge = Handle<GameObject>(*badge);
            p.placeText = Handle<ui::Text>(*text);
        });
        RunFrames(1);
    }

    GameObject* horse = nullptr;
    std::array<GameObject*, 3> runners{};
    GameObject* volume = nullptr;
    GameObject* badge = nullptr;
    ui::Text* text = nullptr;
    career::RacePlace* place = nullptr;
};

TEST_F(RacePlaceTest, CountsTheOpponentsAheadAlongTheCourseNotTheDistanceToTheFinish) {
    // The course runs east; an opponent far out to the side but further east is ahead.
    Open({30, 0, 0}, {10, 0, 0}, {{{12, 0, 9}, {4, 0, -1}, {9, 0, 0}}});
    volume->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(place->Place(), 2);
    EXPECT_EQ(text->text, "2nd / 4");
    EXPECT_TRUE(badge->activeSelf());
    horse->transform().SetPosition({13, 3, 0});  // in the air, past them all
    RunFrames(1);
    EXPECT_EQ(text->text, "1st / 4");
}

TEST_F(RacePlaceTest, ProgressIsMeasuredAlongACourseThatRunsAnyWay) {
    Open({0, 0, -20}, {0, 0, -5}, {{{0, 0, -1}, {0, 0, -1}, {0, 0, -1}}});
    EXPECT_FLOAT_EQ(place->Progress({3, 0, -5}), 5);
    EXPECT_FLOAT_EQ(place->Progress({0, 0, 4}), -4);
    EXPECT_EQ(place->Place(), 1);
}

TEST_F(RacePlaceTest, TheBadgeWaitsForTheStartVolumeAndStaysAfterTheFinish) {
    Open({0, 0, 20}, {0, 0, 1}, {{{0, 0, 2}, {0, 0, 2}, {0, 0, 2}}});
    EXPECT_FALSE(badge->activeSelf()) << "approaching the start line";
    volume->SetActive(false);  // the horse walked in: the countdown runs
    RunFrames(1);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(text->text, "4th / 4");
    runners[0]->transform().SetPosition({0, 0, 21});  // through the finish first
    RunFrames(1);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(text->text, "4th / 4") << "the place the race ended in";
}

TEST_F(RacePlaceTest, WithoutAStartVolumeTheRaceIsOnAtOnce) {
    Open({0, 0, 20}, {0, 0, 3}, {{{0, 0, 2}, {0, 0, 2}, {0, 0, 2}}}, false);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(text->text, "1st / 4");
}

TEST_F(RacePlaceTest, AHorseThatIsGoneLeavesTheLastPlaceItCouldTell) {
    Open({0, 0, 20}, {0, 0, 3}, {{{0, 0, 2}, {0, 0, 2}, {0, 0, 2}}}, false);
    e.Destroy(horse);
    RunFrames(1);
    EXPECT_EQ(place->Place(), 0);
    EXPECT_EQ(text->text, "1st / 4");
}

TEST_F(RacePlaceTest, WithoutAHorseSetItSaysSoOnce) {
    GameObject& holder = e.CreateObject("racePlace");
    holder.AddComponentWith<career::RacePlace>([](career::RacePlace& p) { p.finish = {0, 0, 9}; });
    RunFrames(3);
    EXPECT_EQ(ErrorLogCount("RacePlace: no horse is set"), 1);
}

}  // namespace
