// The countryside's own meshes: merged copies land where they are placed, turned and scaled,
// in the sub-mesh asked for, and keep their fronts outside; the roof and the height field are
// closed or upward as drawn, with their heights and regions where the functions put them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/CountryMeshes.h"
#include "graphics/Primitives.h"
#include "support/NamedCase.h"

namespace content::testing {
namespace {

using ::PrintTo;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Every triangle of a convex, closed mesh faces away from `inside`, and its corners' normals
// agree with the face.
void ExpectFrontsOutside(const graphics::Mesh& mesh, Vec3 inside) {
    ASSERT_TRUE(mesh.Problem().empty()) << mesh.Problem();
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    for (int m = 0; m < mesh.subMeshCount(); ++m) {
        const auto& t = mesh.GetTriangles(m);
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            const Vec3 face = Cross(b - a, c - a);
            const Vec3 out = (a + b + c) / 3 - inside;
            EXPECT_GT(Dot(face, out), 0) << "triangle " << i / 3 << " of sub-mesh " << m;
            for (const std::uint32_t k : {t[i], t[i + 1], t[i + 2]})
                EXPECT_GT(Dot(n[k], face.Normalized()), 0.99f) << "normal of corner " << k;
        }
    }
}

struct ClosedCase {
    const char* name;
    std::function<graphics::MeshRef()> build;
    Vec3 inside;
    Vec3 min, max;
};

class ClosedMesh : public ::testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedMesh, FacesOutAndFillsItsBounds) {
    const ClosedCase& c = GetParam();
    const graphics::MeshRef mesh = c.build();
    ExpectFrontsOutside(*mesh, c.inside);
    ExpectNear(mesh->bounds().min(), c.min, "min");
    ExpectNear(mesh->bounds().max(), c.max, "max");
}

const float kThirty = engine::kPi / 6;

graphics::MeshRef TurnedBox(float yaw, Vec3 scale, Vec3 at) {
    MeshBatch batch;
    batch.Add(*graphics::Primitives::Box(Vec3::One()), at, yaw, scale);
    return batch.Build("Turned");
}

INSTANTIATE_TEST_SUITE_P(
    CountryMeshes, ClosedMesh,
    ::testing::Values(ClosedCase{"Roof",
                                 [] {
                                     return GableRoof({4, 2, 6});
                                 },
                                 {0, -0.3f, 0},
                                 {-2, -1, -3},
                                 {2, 1, 3}},
                      ClosedCase{"RoofOfNegativeSize",
                                 [] {
                                     return GableRoof({-4, 2, -6});
                                 },
                                 {0, -0.3f, 0},
                                 {-2, -1, -3},
                                 {2, 1, 3}},
                      // A quarter turn swaps the box's width and depth.
                      ClosedCase{"BoxTurnedAQuarter",
                                 [] {
                                     return TurnedBox(90, {2, 1, 4}, {10, 0, 0});
                                 },
                                 {10, 0, 0},
                                 {8, -0.5f, -1},
                                 {12, 0.5f, 1}},
                      // A mirrored scale is taken by magnitude: the box is not turned inside out.
                      ClosedCase{"BoxScaledNegatively",
                                 [] {
                                     return TurnedBox(0, {-2, 1, 1}, {});
                                 },
                                 {},
                                 {-1, -0.5f, -0.5f},
                                 {1, 0.5f, 0.5f}},
                      // A long box turned a third of a right angle reaches out by both its sides.
                      ClosedCase{"LongBoxTurned",
                                 [] {
                                     return TurnedBox(30, {3, 1, 1}, {0, 5, 0});
                                 },
                                 {0, 5, 0},
                                 {-1.5f * std::cos(kThirty) - 0.5f * std::sin(kThirty), 4.5f,
                                  -1.5f * std::sin(kThirty) - 0.5f * std::cos(kThirty)},
                                 {1.5f * std::cos(kThirty) + 0.5f * std::sin(kThirty), 5.5f,
                                  1.5f * std::sin(kThirty) + 0.5f * std::cos(kThirty)}}),
    CaseName<ClosedCase>);

TEST(MeshBatchTest, KeepsEachCopyInItsSubMeshWithItsOwnCorners) {
    const graphics::MeshRef box = graphics::Primitives::Box(Vec3::One());
    MeshBatch batch;
    EXPECT_TRUE(batch.empty());
    batch.Add(*box, {-10, 0, 0}, 0, Vec3::One(), 0);
    batch.Add(*box, {10, 0, 0}, 0, Vec3::One(), 2);
    EXPECT_FALSE(batch.empty());
    const graphics::MeshRef mesh = batch.Build("Two");
    ASSERT_EQ(mesh->subMeshCount(), 3);
    EXPECT_EQ(mesh->GetTriangles(0).size(), box->GetTriangles(0).size());
    EXPECT_TRUE(mesh->GetTriangles(1).empty());
    EXPECT_EQ(mesh->GetTriangles(2).size(), box->GetTriangles(0).size());
    // The second copy's triangles point at its own corners, not the first copy's.
    for (const std::uint32_t i : mesh->GetTriangles(0))
        EXPECT_LT(mesh->vertices()[i].x, 0);
    for (const std::uint32_t i : mesh->GetTriangles(2))
        EXPECT_GT(mesh->vertices()[i].x, 0);
}

TEST(HeightFieldTest, FollowsItsHeightsFacesUpAndSplitsItsRegions) {
    const auto height = [](float x, float z) { return 0.1f * x + 0.05f * z * z; };
    const graphics::MeshRef field =
        HeightField({20, 4, height, [](float x, float) { return x < 0 ? 0 : 5; }, 2});
    ASSERT_TRUE(field->Problem().empty()) << field->Problem();
    ASSERT_EQ(field->subMeshCount(), 2);
    EXPECT_EQ(field->triangleCount(), 4u * 4u * 2u);
    for (const Vec3 v : field->vertices())
        EXPECT_NEAR(v.y, height(v.x, v.z), 1e-4f);
    ExpectNear(field->bounds().min(), {-10, height(-10, 0), -10}, "min");
    const auto& v = field->vertices();
    for (int region = 0; region < 2; ++region) {
        const auto& t = field->GetTriangles(region);
        EXPECT_EQ(t.size(), 16u * 3u) << "half of the triangles in region " << region;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            EXPECT_GT(Cross(b - a, c - a).y, 0) << "faces up";
            // A region past the last is clamped into it.
            EXPECT_EQ((a.x + b.x + c.x) / 3 < 0, region == 0);
        }
    }
}

}  // namespace
}  // namespace content::testing
