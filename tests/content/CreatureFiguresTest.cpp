// The figures of the hunted animals and the fence prop: drawable, standing on their origin (the
// enemy's object stands on the ground) or centred (the prop's object is lifted by half its
// height), facing +z, the way the enemy looks, and with their details in a sub-mesh of their own.
#include <gtest/gtest.h>

#include <functional>

#include "content/CreatureFigures.h"
#include "support/NamedCase.h"

namespace content::testing {
namespace {

using ::PrintTo;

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

INSTANTIATE_TEST_SUITE_P(CreatureFigures, Figure,
                         ::testing::Values(FigureCase{"Wolf", WolfFigure, 0, 1.3f, true, true},
                                           FigureCase{"Boar", BoarFigure, 0, 0.9f, true, true},
                                           FigureCase{"Fox", FoxFigure, 0, 0.9f, false, true},
                                           FigureCase{"Sheep", SheepFigure, 0, 0.95f, true, true},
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

}  // namespace
}  // namespace content::testing
