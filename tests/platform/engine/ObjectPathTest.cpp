// The one path rule (ObjectPath.h): what a path names, and Engine::Find and Transform::Find
// reading paths by it.
#include "engine/ObjectPath.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

// World > Canvas > Panel > Play, then the roots Panel > Play and Play, made in that order.
// Each object is known by a tag that spells where it is.
struct Hierarchy {
    engine::Engine e;
    std::vector<engine::GameObject*> made;

    Hierarchy() {
        auto& world = Make("World", nullptr, "world");
        auto& canvas = Make("Canvas", &world, "canvas");
        auto& panel = Make("Panel", &canvas, "world panel");
        Make("Play", &panel, "world play");
        auto& rootPanel = Make("Panel", nullptr, "root panel");
        Make("Play", &rootPanel, "panel play");
        Make("Play", nullptr, "root play");
    }
    engine::GameObject& Make(const char* name, engine::GameObject* parent, const char* tag) {
        auto& o = e.CreateObject(name, parent ? &parent->transform() : nullptr);
        o.SetTag(tag);
        made.push_back(&o);
        return o;
    }
    std::vector<std::string> Matches(std::string_view path) const {
        std::vector<std::string> out;
        for (const engine::GameObject* o : made) {
            if (engine::PathMatches(*o, path))
                out.push_back(o->tag());
        }
        return out;
    }
};

struct PathCase {
    const char* path;
    std::vector<std::string> names;  // tags of what it names, in creation order
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

class ObjectPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(ObjectPath, NamesTheSameObjectsForEveryLookUp) {
    Hierarchy h;
    const PathCase& c = GetParam();
    EXPECT_EQ(h.Matches(c.path), c.names);
    // Engine::Find is the first active one the rule names.
    const engine::GameObject* found = h.e.Find(c.path);
    if (c.names.empty()) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->tag(), c.names.front());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectPath,
    ::testing::Values(PathCase{"Play", {"world play", "panel play", "root play"}},
                      PathCase{"Panel", {"world panel", "root panel"}},
                      PathCase{"Panel/Play", {"world play", "panel play"}},
                      PathCase{"Canvas/Panel/Play", {"world play"}},
                      PathCase{"World/Canvas/Panel/Play", {"world play"}},
                      PathCase{"/World/Canvas/Panel/Play", {"world play"}},
                      PathCase{"/Panel/Play", {"panel play"}}, PathCase{"/Play", {"root play"}},
                      PathCase{"/Canvas/Panel/Play", {}},  // Canvas is not a root
                      PathCase{"Canvas/Play", {}},         // a level left out
                      PathCase{"World/Play", {}},
                      PathCase{"Panel/Play/Play", {}},     // longer than the hierarchy
                      PathCase{"Nowhere/Panel/Play", {}},  // above the root
                      PathCase{"play", {}},                // names are case-sensitive
                      PathCase{"", {}}, PathCase{"/", {}}, PathCase{"Panel/", {}},
                      PathCase{"//Play", {}}, PathCase{"Panel//Play", {}},
                      PathCase{"Canvas/Panel/", {}}));

TEST(ObjectPathFind, SkipsInactiveObjectsTheRuleNames) {
    Hierarchy h;
    h.made[0]->SetActive(false);  // World: its Play is inactive in the hierarchy
    ASSERT_NE(h.e.Find("Panel/Play"), nullptr);
    EXPECT_EQ(h.e.Find("Panel/Play")->tag(), "panel play");
    EXPECT_EQ(h.e.Find("Canvas/Panel/Play"), nullptr);
}

TEST(ObjectPathFind, AnEmptyNameNamesNothingEvenWhenAnObjectHasNoName) {
    engine::Engine e;
    auto& nameless = e.CreateObject("");
    auto& child = e.CreateObject("Child", &nameless.transform());
    EXPECT_TRUE(engine::PathMatches(child, "Child"));
    EXPECT_FALSE(engine::PathMatches(child, "/Child"));
    EXPECT_FALSE(engine::PathMatches(child, "//Child"));
    EXPECT_FALSE(engine::PathMatches(nameless, ""));
    EXPECT_EQ(e.Find(""), nullptr);
}

struct BelowCase {
    const char* path;
    const char* tag;  // nullptr: nothing
};

void PrintTo(const BelowCase& c, std::ostream* os) {
    *os << '"' << c.path << '"';
}

class TransformFind : public ::testing::TestWithParam<BelowCase> {};

// Transform::Find reads a path below the transform it is asked on, with the same names.
TEST_P(TransformFind, WalksDownFromTheTransform) {
    Hierarchy h;
    const engine::Transform* t = h.made[0]->transform().Find(GetParam().path);
    if (!GetParam().tag) {
        EXPECT_EQ(t, nullptr);
    } else {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->gameObject().tag(), GetParam().tag);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TransformFind,
                         ::testing::Values(BelowCase{"Canvas", "canvas"},
                                           BelowCase{"Canvas/Panel/Play", "world play"},
                                           BelowCase{"Panel", nullptr},  // not a child
                                           BelowCase{"World/Canvas", nullptr},
                                           BelowCase{"", nullptr}, BelowCase{"Canvas/", nullptr},
                                           BelowCase{"/Canvas", nullptr},
                                           BelowCase{"Canvas//Panel", nullptr}));

}  // namespace
