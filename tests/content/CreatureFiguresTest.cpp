// The figures of the hunted animals and the fence prop: drawable, standing on their origin (the
// enemy's object stands on the ground) or centred (the prop's object is lifted by half its
// height), facing +z, the way the enemy looks, and with their details in a sub-mesh of their own.
// The animals walk on four legs: their feet step while they go and are still while they stand,
// in the gaits of their kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "animation/GaitRig.h"
#include "content/CreatureFigures.h"
#include "content/WorldLook.h"
#include "engine/Engine.h"
#include "graphics/SkinnedMeshRenderer.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"

namespace content::testing {
namespace {

using ::PrintTo;
using engine::GameObject;
using engine::Vec3;

struct FigureCase {
    const char* name;
    std::function<graphics::MeshRef()> build;
    float bottom;       // the lowest point
    float minTop;       // at least this tall
    bool facesForward;  // reaches farther to +z (the head) than to -z
    bool hasDetails;    // sub-mesh 1 holds something
};

class Figure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(Figure, StandsWhereItsObjectIsAndFacesItsWay) {
    const FigureCase& c = GetParam();
    const graphics::MeshRef mesh = c.build();
    ASSERT_TRUE(mesh->Problem().empty()) << mesh->Problem();
    const graphics::Bounds& b = mesh->bounds();
    EXPECT_NEAR(b.min().y, c.bottom, 1e-3f);
    EXPECT_GE(b.max().y, c.minTop);
    if (c.facesForward) {
        EXPECT_GT(b.max().z, -b.min().z + 0.05f) << "the head is at +z";
    }
    EXPECT_NEAR(b.max().x, -b.min().x, 1e-3f) << "left and right alike";
    EXPECT_EQ(mesh->GetTriangles(1).empty(), !c.hasDetails);
    EXPECT_FALSE(mesh->GetTriangles(0).empty());
}

INSTANTIATE_TEST_SUITE_P(
    CreatureFigures, Figure,
    ::testing::Values(FigureCase{"Wolf", [] { return WolfFigure().skin; }, 0, 1.3f, true, true},
                      FigureCase{"Boar", [] { return BoarFigure().skin; }, 0, 0.9f, true, true},
                      FigureCase{"Fox", [] { return FoxFigure().skin; }, 0, 0.9f, false, true},
                      FigureCase{"Sheep", [] { return SheepFigure().skin; }, 0, 0.95f, true, true},
                      FigureCase{"Fence",
                                 [] {
                                     return FenceSection({2, 1.2f, 0.25f});
                                 },
                                 -0.6f, 0.6f, false, false}),
    CaseName<FigureCase>);

TEST(FenceSectionTest, FillsItsSize) {
    const graphics::MeshRef fence = FenceSection({2, 1.2f, 0.25f});
    EXPECT_NEAR(fence->bounds().size().x, 2, 1e-3f);
    EXPECT_NEAR(fence->bounds().size().y, 1.2f, 1e-3f);
    EXPECT_NEAR(fence->bounds().size().z, 0.25f, 1e-3f);
}

struct PaceCase {
    const char* name;
    std::function<CreatureFigure()> build;
    float wander, chase;  // metres a second
    animation::GaitKind wandering, chasing;
};

class Paces : public SceneTest, public ::testing::WithParamInterface<PaceCase> {
protected:
    GameObject& animal = e.CreateObject("Animal");
    GameObject& figure = AttachCreatureFigure(
        animal, GetParam().build(), {PlainMaterial("Fur", {0.5f, 0.5f, 0.5f, 1}), nullptr});

    // The skin as drawn now, relative to the animal's object.
    std::vector<Vec3> Drawn() {
        auto* body = figure.GetComponentInChildren<graphics::SkinnedMeshRenderer>();
        std::vector<Vec3> world;
        if (!body || !body->Skin(world))
            ADD_FAILURE() << "no skin on its bones";
        for (Vec3& p : world)
            p = p - animal.transform().position();
        return world;
    }

    // The animal going on at `speed` along +z for `seconds`, drawn after each frame as a window
    // draws it unless `drawn` is false; `each` called after every frame.
    void Go(float speed, float seconds, bool drawn = true,
            const std::function<void()>& each = nullptr) {
        auto* body = figure.GetComponentInChildren<graphics::SkinnedMeshRenderer>();
        for (int i = FramesIn(seconds); i > 0; --i) {
            animal.transform().SetPosition(animal.transform().position() +
                                           Vec3{0, 0, speed * kFrame});
            e.Frame(kFrame);
            if (drawn && body)
                body->drawnFrame = e.time().frameCount();
            if (each)
                each();
        }
    }

    animation::GaitKind Shown() const {
        const std::array<float, 4>& mix = figure.GetComponent<animation::GaitRig>()->mix();
        return static_cast<animation::GaitKind>(std::max_element(mix.begin(), mix.end()) -
                                                mix.begin());
    }
};

// The middle of each foot: the skin within 3 cm of the ground at rest, by corner (left fore,
// right fore, left hind, right hind).
using Feet = std::array<std::vector<std::size_t>, 4>;

Feet FeetOf(const std::vector<Vec3>& rest) {
    Feet feet;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].y < 0.03f)
            feet[(rest[i].z > 0 ? 0u : 2u) + (rest[i].x > 0 ? 1u : 0u)].push_back(i);
    }
    return feet;
}

Vec3 Middle(const std::vector<Vec3>& drawn, const std::vector<std::size_t>& foot) {
    Vec3 sum{};
    for (const std::size_t i : foot)
        sum = sum + drawn[i];
    return sum * (1.0f / static_cast<float>(std::max<std::size_t>(foot.size(), 1)));
}

TEST_P(Paces, FourFeetStepWhileItRunsAndRestWhenItStands) {
    const std::vector<Vec3> rest = Drawn();
    const Feet feet = FeetOf(rest);
    for (const auto& foot : feet)
        ASSERT_FALSE(foot.empty()) << "a foot at each corner";
    // Running: each foot swings forward and back under the body, and lifts.
    std::array<float, 4> back{}, ahead{}, lift{};
    Go(GetParam().chase, 2, true, [&] {
        const std::vector<Vec3> now = Drawn();
        for (std::size_t f = 0; f < 4; ++f) {
            const Vec3 was = Middle(rest, feet[f]), is = Middle(now, feet[f]);
            back[f] = std::min(back[f], is.z - was.z);
            ahead[f] = std::max(ahead[f], is.z - was.z);
            lift[f] = std::max(lift[f], is.y - was.y);
        }
    });
    for (std::size_t f = 0; f < 4; ++f) {
        EXPECT_GT(ahead[f] - back[f], 0.1f) << "foot " << f << " swings";
        EXPECT_GT(lift[f], 0.02f) << "foot " << f << " lifts";
    }
    // Stopped: the feet come back under it and stay there.
    Go(0, 2);
    const std::vector<Vec3> still = Drawn();
    Go(0, 1);
    const std::vector<Vec3> later = Drawn();
    for (const auto& foot : feet) {
        EXPECT_LT(engine::Distance(Middle(still, foot), Middle(later, foot)), 1e-3f);
        EXPECT_LT(engine::Distance(Middle(later, foot), Middle(rest, foot)), 1e-2f);
    }
}

TEST_P(Paces, NoWindowDrawingItNoLegMoves) {
    Go(GetParam().chase, 0.5f, false);
    const std::vector<Vec3> before = Drawn();
    Go(GetParam().chase, 1, false);
    const std::vector<Vec3> after = Drawn();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_LT(engine::Distance(before[i], after[i]), 1e-4f) << "vertex " << i;
}

TEST_P(Paces, WandersAndChasesInTheGaitsOfItsKind) {
    Go(GetParam().wander, 1.5f);
    EXPECT_EQ(Shown(), GetParam().wandering);
    Go(GetParam().chase, 1.5f);
    EXPECT_EQ(Shown(), GetParam().chasing);
}

using animation::GaitKind;

// At the speeds the enemies wander (1.5) and chase at (FreeEnemies.cpp); a sheep is only led.
INSTANTIATE_TEST_SUITE_P(
    CreatureFigures, Paces,
    ::testing::Values(PaceCase{"Wolf", WolfFigure, 1.5f, 5, GaitKind::Trot, GaitKind::Gallop},
                      PaceCase{"Fox", FoxFigure, 1.5f, 4.5f, GaitKind::Trot, GaitKind::Gallop},
                      PaceCase{"Boar", BoarFigure, 1.5f, 3.5f, GaitKind::Trot, GaitKind::Trot},
                      PaceCase{"Sheep", SheepFigure, 0.8f, 2, GaitKind::Walk, GaitKind::Walk}),
    CaseName<PaceCase>);

TEST(CreatureFigureTest, AFigureWithoutBonesSaysSo) {
    SceneRunner run;
    GameObject& animal = run.e.CreateObject("Animal");
    GameObject& figure = AttachCreatureFigure(animal, CreatureFigure{}, {});
    EXPECT_EQ(figure.name(), "Figure");
    EXPECT_EQ(figure.GetComponentInChildren<graphics::SkinnedMeshRenderer>(), nullptr);
    EXPECT_EQ(run.ErrorLogCount("Animal: an animal figure without bones or skin"), 1);
}

}  // namespace
}  // namespace content::testing
