// A quest's counted events: a kill counted by what the enemy leaves, a thing collected or a
// place reached by the player walking in; each counts once, and only for a quest in the log.
#include <gtest/gtest.h>

#include "HorseItems.h"
#include "kit/QuestCounter.h"
#include "physics/SphereCollider.h"

namespace kit::testing {
namespace {

class QuestCounterTest : public ::testing::Test, protected HorseScene {
protected:
    QuestCounterTest() {
        horse.SetTag("Player");
        quests.questData[1].finishProgress = 3;
    }

    QuestCounter& Counter(bool onStart, bool remove = false) {
        return e.CreateObject("Counted").AddComponentWith<QuestCounter>([&](QuestCounter& c) {
            c.questId = 1;
            c.countOnStart = onStart;
            c.removeWhenCounted = remove;
        });
    }

    physics::Collider& horseBody = horse.AddComponent<physics::SphereCollider>();
};

TEST_F(QuestCounterTest, WhatAnEnemyLeavesCountsAKillOnlyWhileTheQuestRuns) {
    Counter(true);
    EXPECT_EQ(questLog.questProgress[1], 0) << "not in the log yet";
    questLog.AddQuest(1);
    for (int kill = 0; kill < 4; ++kill)
        Counter(true);
    EXPECT_EQ(questLog.questProgress[1], 3) << "never beyond the finish";
}

TEST_F(QuestCounterTest, ACollectedThingCountsOnceAndGoes) {
    questLog.AddQuest(1);
    QuestCounter& bale = Counter(false, true);
    RunFrames(1);
    bale.OnTriggerEnter(horseBody);
    bale.OnTriggerEnter(horseBody);
    EXPECT_TRUE(bale.counted());
    RunFrames(1);
    EXPECT_EQ(questLog.questProgress[1], 1);
    EXPECT_FALSE(Active("Counted"));
}

TEST_F(QuestCounterTest, OnlyThePlayerWalkingInCounts) {
    questLog.AddQuest(1);
    QuestCounter& place = Counter(false);
    engine::GameObject& wolf = e.CreateObject("Wolf");
    place.OnTriggerEnter(wolf.AddComponent<physics::SphereCollider>());
    EXPECT_EQ(questLog.questProgress[1], 0);
    EXPECT_FALSE(place.counted());
}

TEST_F(QuestCounterTest, APlaceCountsOnceForEachRunOfItsQuest) {
    questLog.AddQuest(1);
    QuestCounter& place = Counter(false);
    place.OnTriggerEnter(horseBody);
    place.OnTriggerEnter(horseBody);
    EXPECT_EQ(questLog.questProgress[1], 1) << "walking in again does not count again";
    questLog.questProgress[1] = 0;  // handed in and taken again, or cancelled and taken anew
    place.OnTriggerEnter(horseBody);
    EXPECT_EQ(questLog.questProgress[1], 1);
}

TEST_F(QuestCounterTest, AThingFoundBeforeTheQuestStaysToBeCountedLater) {
    QuestCounter& bale = Counter(false, true);
    bale.OnTriggerEnter(horseBody);
    RunFrames(1);
    EXPECT_TRUE(Active("Counted"));
    questLog.AddQuest(1);
    bale.OnTriggerEnter(horseBody);
    EXPECT_EQ(questLog.questProgress[1], 1);
}

TEST_F(QuestCounterTest, APlayerWithoutAQuestLogIsLogged) {
    horse.SetTag("Untagged");
    engine::GameObject& other = e.CreateObject("Stranger");
    other.SetTag("Player");
    Counter(true);
    EXPECT_EQ(ErrorLogCount(std::string(QuestCounter::kNoProgressLine) + "Stranger"), 1);
}

}  // namespace
}  // namespace kit::testing
