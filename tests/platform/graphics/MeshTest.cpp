/*
 * Builds small meshes by hand and checks what a mesh reports about itself: its problem text, its
 * sub-mesh and triangle counts and its bounds. The problem tests start from one valid triangle
 * mesh, spoil a single aspect of it and look for the cause in the text. That text has to follow
 * the data as it stands, so a later setter call can both raise a problem and clear it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/Mesh.h"
#include "support/VecNear.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using graphics::Mesh;

// Six indices make two triangles over the same three vertices, one for each winding, which is why
// the count expected of this mesh is 2.
Mesh Triangle() {
    Mesh m("tri");
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m.SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    m.SetUV({{0, 0}, {0, 1}, {1, 0}});
    m.SetTriangles({0, 1, 2, 2, 1, 0}, 0);
    return m;
}

TEST(Mesh, AWellFormedMeshHasNoProblem) {
    const Mesh m = Triangle();
    EXPECT_EQ(m.Problem(), "");
    EXPECT_EQ(m.triangleCount(), 2u);
}

// One way to spoil the valid mesh. The lambdas capture nothing, so they convert to the plain
// function pointer; the last string only has to occur somewhere in the problem text.
struct Broken {
    std::string name;
    void (*spoil)(Mesh&);
    std::string mentions;
};

void PrintTo(const Broken& c, std::ostream* os) {
    *os << c.name;
}

class MeshProblems : public testing::TestWithParam<Broken> {};

TEST_P(MeshProblems, AreReportedWithTheirCause) {
    Mesh m = Triangle();
    GetParam().spoil(m);
    EXPECT_NE(m.Problem().find(GetParam().mentions), std::string::npos) << m.Problem();
}

INSTANTIATE_TEST_SUITE_P(
    All, MeshProblems,
    testing::Values(Broken{"FewerNormals",
                           [](Mesh& m) {
                               m.SetNormals({{0, 0, -1}});
                           },
                           "1 normals"},
                    Broken{"MoreUV", [](Mesh& m) { m.SetUV(std::vector<Vec2>(4)); }, "4 texture"},
                    Broken{"IndexPastTheEnd",
                           [](Mesh& m) {
                               m.SetTriangles({0, 1, 3}, 0);
                           },
                           "vertex 3"},
                    Broken{"PartTriangle",
                           [](Mesh& m) {
                               m.SetTriangles({0, 1}, 1);
                           },
                           "sub-mesh 1"},
                    // Shrinking the vertices makes an old index list invalid too.
                    Broken{"VerticesShrunk",
                           [](Mesh& m) {
                               // Emptying normals and UV first keeps their counts from disagreeing
                               // with the two remaining vertices, so the index 2 left in sub-mesh
                               // 0 is what gets reported.
                               m.SetNormals({});
                               m.SetUV({});
                               m.SetVertices({{0, 0, 0}, {1, 0, 0}});
                           },
                           "vertex 2"}),
    [](const auto& p) { return p.param.name; });

TEST(Mesh, FixingTheDataClearsTheProblem) {
    Mesh m = Triangle();
    m.SetTriangles({0, 1, 5}, 0);
    ASSERT_NE(m.Problem(), "");
    m.SetTriangles({0, 1, 2}, 0);
    EXPECT_EQ(m.Problem(), "");
}

TEST(Mesh, SubMeshesGrowOnDemandAndMissingOnesReadEmpty) {
    Mesh m = Triangle();
    // Writing slot 2 while only slot 0 is filled leaves slot 1 as an empty gap. The total is then
    // 2 + 0 + 1 = 3 triangles.
    m.SetTriangles({2, 1, 0}, 2);
    EXPECT_EQ(m.subMeshCount(), 3);
    EXPECT_TRUE(m.GetTriangles(1).empty());
    EXPECT_EQ(m.GetTriangles(2), (std::vector<std::uint32_t>{2, 1, 0}));
    EXPECT_TRUE(m.GetTriangles(7).empty());
    EXPECT_TRUE(m.GetTriangles(-1).empty());
    EXPECT_EQ(m.triangleCount(), 3u);
}

TEST(Mesh, BoundsFollowTheVertices) {
    Mesh m;
    EXPECT_EQ(m.bounds(), graphics::Bounds{});
    m.SetVertices({{1, 2, 3}, {-3, 4, 3}, {0, -2, 5}});
    EXPECT_TRUE(VecNear(m.bounds().min(), {-3, -2, 3}));
    EXPECT_TRUE(VecNear(m.bounds().max(), {1, 4, 5}));
    // Size is max minus min on each axis: 1 - (-3) = 4, 4 - (-2) = 6 and 5 - 3 = 2.
    EXPECT_TRUE(VecNear(m.bounds().size(), {4, 6, 2}));
    EXPECT_TRUE(m.bounds().Contains({0, 0, 4}));
    EXPECT_FALSE(m.bounds().Contains({0, 0, 5.5f}));
}

}  // namespace
