#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/Primitives.h"
#include "support/VecNear.h"

namespace {

using engine::Vec3;
using graphics::MeshRef;
using graphics::Primitives;

constexpr float kPi = engine::kPi;

struct Shape {
    std::string name;
    MeshRef mesh;
    Vec3 extents;  // expected half size
    // Chooses the normal check as well as the volume suite: a closed shape is tested against the
    // direction from the origin, an open one against straight up.
    bool closed;
    float volume;  // analytic; polygonal shapes come within a few per cent
};

void PrintTo(const Shape& c, std::ostream* os) {
    *os << c.name;
}

// Extents are half the full size, since each shape is centred on the origin: the cylinder of
// height 2 reaches 1 up and down, the cone of height 3 reaches 1.5. Volumes come from the textbook
// formulas, such as 2 * 4 * 6 = 48 for the box.
std::vector<Shape> Shapes() {
    return {
        {"Box", Primitives::Box({2, 4, 6}), {1, 2, 3}, true, 48},
        {"Sphere",
         Primitives::Sphere(1.5f, 32),
         {1.5f, 1.5f, 1.5f},
         true,
         4.0f / 3 * kPi * 1.5f * 1.5f * 1.5f},
        {"Cylinder", Primitives::Cylinder(0.5f, 2, 32), {0.5f, 1, 0.5f}, true, kPi * 0.25f * 2},
        {"Cone", Primitives::Cone(1, 3, 32), {1, 1.5f, 1}, true, kPi * 3 / 3},
        {"Plane", Primitives::Plane({4, 2}), {2, 0, 1}, false, 0},
    };
}

std::vector<Shape> ClosedShapes() {
    std::vector<Shape> out;
    // The loop keeps the temporary vector alive until it ends, so moving elements out of it is
    // fine; nobody else sees the emptied ones.
    for (Shape& s : Shapes()) {
        if (s.closed)
            out.push_back(std::move(s));
    }
    return out;
}

class PrimitiveShapes : public testing::TestWithParam<Shape> {};
class ClosedPrimitiveShapes : public testing::TestWithParam<Shape> {};

TEST_P(PrimitiveShapes, AreWellFormed) {
    const graphics::Mesh& m = *GetParam().mesh;
    EXPECT_EQ(m.Problem(), "");
    ASSERT_EQ(m.subMeshCount(), 1);
    EXPECT_EQ(m.normals().size(), m.vertices().size());
    EXPECT_EQ(m.uv().size(), m.vertices().size());
    const auto& tris = m.GetTriangles(0);
    // An empty list would let the index loop below pass without checking anything, so the test
    // stops here.
    ASSERT_FALSE(tris.empty());
    EXPECT_EQ(tris.size() % 3, 0u);
    for (const auto i : tris)
        ASSERT_LT(i, m.vertices().size());
    for (const auto& t : m.uv()) {
        EXPECT_TRUE(t.x >= 0 && t.x <= 1 && t.y >= 0 && t.y <= 1) << t.x << ", " << t.y;
    }
}

// Normals are unit length and point away from the centre; on the plane, straight up.
TEST_P(PrimitiveShapes, NormalsPointOutward) {
    const graphics::Mesh& m = *GetParam().mesh;
    for (std::size_t i = 0; i < m.vertices().size(); ++i) {
        const Vec3 n = m.normals()[i];
        EXPECT_NEAR(n.Length(), 1, 1e-4f) << "vertex " << i;
        if (GetParam().closed) {
            // The vertex position itself serves as the outward direction. This holds because the
            // shapes are convex and centred on the origin; an off-centre shape would need its
            // centre subtracted first.
            EXPECT_GT(Dot(n, m.vertices()[i]), 0) << "vertex " << i;
        } else {
            EXPECT_TRUE(VecNear(n, Vec3::Up())) << "vertex " << i;
        }
    }
}

// Clockwise seen from outside: Cross(b - a, c - a) agrees with the corner normals.
TEST_P(PrimitiveShapes, EveryTriangleFacesOutward) {
    const graphics::Mesh& m = *GetParam().mesh;
    const auto& v = m.vertices();
    const auto& n = m.normals();
    const auto& tris = m.GetTriangles(0);
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const auto a = tris[t], b = tris[t + 1], c = tris[t + 2];
        const Vec3 face = Cross(v[b] - v[a], v[c] - v[a]);
        // The cross product is twice the triangle's area in length. A sliver with almost no area
        // has no usable direction, so the facing check after it would mean nothing.
        ASSERT_GT(face.Length(), 1e-7f) << "triangle " << t / 3 << " is degenerate";
        // Corner normals differ on curved shapes, so their sum stands for the triangle's average
        // direction. Only the sign of the dot product matters, not its size.
        EXPECT_GT(Dot(face, n[a] + n[b] + n[c]), 0) << "triangle " << t / 3 << " faces inward";
    }
}

// A closed surface wound consistently encloses its volume (divergence theorem) and its
// area-weighted face normals cancel; a missing or flipped triangle breaks both.
TEST_P(ClosedPrimitiveShapes, EncloseTheirVolume) {
    const graphics::Mesh& m = *GetParam().mesh;
    const auto& v = m.vertices();
    const auto& tris = m.GetTriangles(0);
    double volume = 0;
    Vec3 normalSum{};
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const Vec3 a = v[tris[t]], b = v[tris[t + 1]], c = v[tris[t + 2]];
        // Adds the signed volume of the tetrahedron between the origin and this triangle. Corners
        // (1,0,0), (0,1,0) and (0,0,1) give 1/6; the same corners in reverse order give -1/6.
        volume += Dot(a, Cross(b, c)) / 6.0;
        normalSum += Cross(b - a, c - a);
    }
    // Flat facets lie inside the true curve, so round shapes come out a little small. With 32
    // sides the cylinder loses about 0.6 per cent, well within the 3 allowed.
    EXPECT_NEAR(volume, GetParam().volume, GetParam().volume * 0.03);
    EXPECT_TRUE(VecNear(normalSum, {}, 1e-3f));
}

TEST_P(PrimitiveShapes, BoundsHoldTheShapeAroundTheOrigin) {
    const graphics::Bounds& b = GetParam().mesh->bounds();
    EXPECT_TRUE(VecNear(b.center, {}));
    EXPECT_TRUE(VecNear(b.extents, GetParam().extents));
}

INSTANTIATE_TEST_SUITE_P(All, PrimitiveShapes, testing::ValuesIn(Shapes()),
                         [](const auto& p) { return p.param.name; });
INSTANTIATE_TEST_SUITE_P(All, ClosedPrimitiveShapes, testing::ValuesIn(ClosedShapes()),
                         [](const auto& p) { return p.param.name; });

TEST(PrimitiveInput, NegativeSizesBuildTheSameShape) {
    EXPECT_EQ(Primitives::Box({-2, 4, -6})->vertices(), Primitives::Box({2, 4, 6})->vertices());
    EXPECT_EQ(Primitives::Sphere(-1)->vertices(), Primitives::Sphere(1)->vertices());
    // Compares the index lists, since a size that merely mirrored the vertices would need its
    // winding turned round to keep facing outward.
    EXPECT_EQ(Primitives::Cone(-1, -2)->GetTriangles(0), Primitives::Cone(1, 2)->GetTriangles(0));
}

TEST(PrimitiveInput, NonFiniteSizesBuildAUnitShape) {
    const MeshRef box = Primitives::Box({NAN, INFINITY, 1});
    // Box takes full sizes, so a unit box has extents of 0.5; Sphere takes a radius, so its unit
    // shape below has extents of 1.
    EXPECT_TRUE(VecNear(box->bounds().extents, {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(VecNear(Primitives::Sphere(NAN)->bounds().extents, {1, 1, 1}));
}

TEST(PrimitiveInput, SegmentCountsAreClamped) {
    // Too few segments still gives a closed solid; too many is capped.
    const MeshRef few = Primitives::Cylinder(1, 1, 0);
    EXPECT_EQ(few->Problem(), "");
    EXPECT_EQ(few->triangleCount(), Primitives::Cylinder(1, 1, 3)->triangleCount());
    EXPECT_EQ(Primitives::Sphere(1, 1 << 20)->vertices().size(),
              Primitives::Sphere(1, 512)->vertices().size());
}

// A sphere asked for again while the first is held is that same mesh; once nobody holds it, it
// is built afresh, and the fresh one equals the shared one point for point.
TEST(PrimitivesSphere, IsSharedWhileHeldAndEqualsAFreshBuild) {
    MeshRef held = Primitives::Sphere(0.35f);
    EXPECT_EQ(Primitives::Sphere(0.35f).get(), held.get());
    EXPECT_EQ(Primitives::Sphere(-0.35f, 24).get(), held.get());
    EXPECT_NE(Primitives::Sphere(0.35f, 12).get(), held.get());
    EXPECT_NE(Primitives::Sphere(0.36f).get(), held.get());
    const graphics::Mesh shared = *held;
    held.reset();
    const MeshRef fresh = Primitives::Sphere(0.35f);
    EXPECT_EQ(fresh->vertices(), shared.vertices());
    EXPECT_EQ(fresh->normals(), shared.normals());
    EXPECT_EQ(fresh->uv(), shared.uv());
    EXPECT_EQ(fresh->GetTriangles(0), shared.GetTriangles(0));
    EXPECT_EQ(fresh->name(), shared.name());
}

}  // namespace
