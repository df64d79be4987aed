#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsScene.h"

namespace {

using engine::Vec3;

// A collider leaving the world ends exactly the contacts it was in, each with its exit to both
// sides, however many other contacts the world holds (the tracker finds a collider's own
// contacts through an index, not by reading all of them).
TEST(LeavingContacts, EndExactlyTheContactsOfTheOneThatLeaves) {
    TriggerJournal journal;  // outlives the scene, whose teardown still ends contacts
    PhysicsScene s;
    s.e.random().Seed(23);
    const auto r = [&](float lo, float hi) { return s.e.random().Range(lo, hi); };
    std::vector<physics::Collider*> all;
    for (int i = 0; i < 160; ++i) {
        const Vec3 at{r(-8, 8), 0, r(-8, 8)};
        physics::Collider* c = nullptr;
        if (i % 2 == 0) {
            c = &s.Sphere("T" + std::to_string(i), at, r(0.5f, 2), true);
        } else {
            c = &s.Sphere("B" + std::to_string(i), at, r(0.3f, 1));
            PhysicsScene::Body(c->gameObject(), true);
        }
        c->gameObject().AddComponent<TriggerRecorder>(journal);
        all.push_back(c);
    }
    s.FixedSteps(1);
    ASSERT_GT(s.world.triggerContactCount(), 200u);

    for (std::size_t leaving = 0; leaving < all.size(); leaving += 7) {
        physics::Collider& gone = *all[leaving];
        // The plain answer: every collider it touches, asked pair by pair.
        std::vector<std::string> expected;
        for (physics::Collider* other : all) {
            if (other && other != &gone && s.world.InTriggerContact(gone, *other)) {
                expected.push_back(gone.gameObject().name() + " exit " +
                                   other->gameObject().name());
                expected.push_back(other->gameObject().name() + " exit " +
                                   gone.gameObject().name());
            }
        }
        const std::size_t before = s.world.triggerContactCount();
        journal.lines.clear();
        gone.SetEnabled(false);
        std::vector<std::string> heard = journal.lines;
        std::sort(heard.begin(), heard.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(heard, expected) << gone.gameObject().name();
        EXPECT_EQ(s.world.triggerContactCount(), before - expected.size() / 2);
        all[leaving] = nullptr;
    }
    // What stays goes on: a step finds the same contacts as before among those left.
    const std::size_t left = s.world.triggerContactCount();
    journal.lines.clear();
    s.FixedSteps(1);
    EXPECT_EQ(s.world.triggerContactCount(), left);
    EXPECT_TRUE(journal.lines.empty());
}

}  // namespace
