#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "PhysicsScene.h"

namespace {

using engine::Vec3;
using physics::QueryTriggers;

constexpr std::array<const char*, 4> kTags = {"Player", "Ally", "Enemy", "Untagged"};
constexpr std::string_view kCharacters[] = {"Player", "Ally"};

// The search through the index by tag must give what the plain filtered search gives: the
// same colliders in the same order, whatever moved, left, came or changed its tag since.
class TaggedOverlapAgreesWithTheFilter : public ::testing::Test {
protected:
    TaggedOverlapAgreesWithTheFilter() {
        s.e.random().Seed(19);
        for (int i = 0; i < 300; ++i)
            Add();
    }
    float R(float lo, float hi) { return s.e.random().Range(lo, hi); }
    int Pick(int n) { return static_cast<int>(R(0, static_cast<float>(n) - 0.001f)); }
    Vec3 RandomPoint() { return {R(-30, 30), R(-3, 6), R(-30, 30)}; }
    void Add() {
        auto& go = s.Object("C" + std::to_string(made_++), RandomPoint());
        go.SetTag(kTags[static_cast<std::size_t>(Pick(4))]);
        // Boxes, balls and characters (controllers), as a world has them.
        const int kind = Pick(3);
        if (kind == 0)
            go.AddComponent<physics::BoxCollider>().SetSize({R(0.2f, 3), R(0.2f, 3), R(0.2f, 3)});
        else if (kind == 1)
            go.AddComponent<physics::SphereCollider>().SetRadius(R(0.1f, 2));
        else
            go.AddComponent<physics::CharacterController>();
        physics::Collider* c = go.GetComponent<physics::Collider>();
        c->SetIsTrigger(Pick(5) == 0);
        colliders.push_back(c);
    }
    // Moves, switches off, destroys, retags and adds colliders, mixing in frames.
    void Shuffle() {
        for (physics::Collider* c : colliders) {
            if (!c || c->gameObject().destroyed())
                continue;
            switch (Pick(8)) {
                case 0:
                    c->transform().SetPosition(RandomPoint());
                    break;
                case 1:
                    c->gameObject().SetActive(!c->gameObject().activeSelf());
                    break;
                case 2:
                    c->gameObject().SetTag(kTags[static_cast<std::size_t>(Pick(4))]);
                    break;
                default:
                    break;
            }
        }
        for (int i = 0; i < 20; ++i) {
            physics::Collider*& c =
                colliders[static_cast<std::size_t>(Pick(static_cast<int>(colliders.size())))];
            if (c && !c->gameObject().destroyed())
                s.e.Destroy(&c->gameObject());
            c = nullptr;
        }
        for (int i = 0; i < 20; ++i)
            Add();
    }
    static std::vector<std::string> Names(const std::vector<physics::Collider*>& found) {
        std::vector<std::string> names;
        for (const physics::Collider* c : found)
            names.push_back(c->gameObject().name());
        return names;
    }
    void CheckQueries(int count, std::span<const std::string_view> tags) {
        for (int q = 0; q < count; ++q) {
            const Vec3 c = RandomPoint();
            const float r = R(0, 15);
            const QueryTriggers triggers = q % 2 ? QueryTriggers::Ignore : QueryTriggers::Collide;
            const auto keep = [&](const physics::Collider& col) {
                for (const std::string_view tag : tags) {
                    if (col.gameObject().CompareTag(tag))
                        return true;
                }
                return false;
            };
            const auto plain = Names(s.world.OverlapSphere(c, r, keep, triggers));
            ASSERT_EQ(Names(s.world.OverlapSphereWithTags(c, r, tags, triggers)), plain)
                << "query " << q;
            found_ += plain.size();
        }
    }

    PhysicsScene s;
    std::vector<physics::Collider*> colliders;
    std::size_t found_ = 0;

private:
    int made_ = 0;
};

TEST_F(TaggedOverlapAgreesWithTheFilter, OnAStillScene) {
    s.FixedSteps(1);
    CheckQueries(300, kCharacters);
    EXPECT_GT(found_, 100u);  // the comparison saw many characters, not only empty results
}

TEST_F(TaggedOverlapAgreesWithTheFilter, AsTheSceneChangesBetweenAndWithoutSteps) {
    s.FixedSteps(1);
    for (int round = 0; round < 12; ++round) {
        Shuffle();
        // Half the rounds are asked before the step picks the moves up.
        if (round % 2)
            s.FixedSteps(1);
        CheckQueries(60, kCharacters);
    }
    EXPECT_GT(found_, 100u);
}

TEST_F(TaggedOverlapAgreesWithTheFilter, ForOneTagAnotherAndATagNamedTwice) {
    s.FixedSteps(1);
    constexpr std::string_view enemy[] = {"Enemy"};
    constexpr std::string_view twice[] = {"Ally", "Untagged", "Ally"};
    constexpr std::string_view nobody[] = {"Wall"};
    CheckQueries(100, enemy);
    CheckQueries(100, twice);
    const std::size_t before = found_;
    CheckQueries(50, nobody);
    EXPECT_EQ(found_, before);
    Shuffle();
    CheckQueries(100, twice);
}

TEST_F(TaggedOverlapAgreesWithTheFilter, ATagGivenInTheWorldIsFoundAtOnce) {
    s.FixedSteps(1);
    auto& go = s.Object("Late", {100, 0, 100});
    go.AddComponent<physics::SphereCollider>().SetRadius(1);
    EXPECT_TRUE(s.world.OverlapSphereWithTags({100, 0, 100}, 1, kCharacters).empty());
    go.SetTag("Ally");
    EXPECT_EQ(Names(s.world.OverlapSphereWithTags({100, 0, 100}, 1, kCharacters)),
              std::vector<std::string>{"Late"});
    go.SetTag("Enemy");
    EXPECT_TRUE(s.world.OverlapSphereWithTags({100, 0, 100}, 1, kCharacters).empty());
}

TEST(TaggedOverlap, BadInputLogsLikeTheOtherSphereQuery) {
    PhysicsScene s;
    EXPECT_TRUE(s.world.OverlapSphereWithTags({0, 0, 0}, -1, kCharacters).empty());
    EXPECT_TRUE(s.e.log().Contains("Physics.OverlapSphere: radius -1 is negative or NaN"));
}

}  // namespace
