#include <gtest/gtest.h>

#include "graphics/Mat4.h"
#include "support/VecNear.h"

namespace {

using engine::Quat;
using engine::Vec3;
using graphics::Mat4;

const Quat kTurn = Quat::Euler(30, -70, 15);

TEST(Mat4, RotationAgreesWithTheQuaternion) {
    const Mat4 r = Mat4::Rotation(kTurn);
    for (const Vec3 v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}, Vec3{-2, 3, 0.5f}}) {
        EXPECT_TRUE(VecNear(r.MultiplyVector(v), kTurn * v));
    }
}

TEST(Mat4, TrsScalesThenRotatesThenMoves) {
    const Vec3 t{4, -1, 9}, s{2, 3, 0.5f}, p{1, 1, -2};
    const Mat4 trs = Mat4::TRS(t, kTurn, s);
    const Vec3 expected = t + kTurn * Scale(s, p);
    EXPECT_TRUE(VecNear(trs.MultiplyPoint3x4(p), expected));
    EXPECT_TRUE(VecNear(trs.MultiplyPoint(p), expected));
    // The same as the product of the three, applied right to left.
    const Mat4 product = Mat4::Translation(t) * Mat4::Rotation(kTurn) * Mat4::Scaling(s);
    EXPECT_TRUE(VecNear(product.MultiplyPoint3x4(p), expected));
    EXPECT_TRUE(VecNear(trs.MultiplyVector(p), kTurn * Scale(s, p)));
}

TEST(Mat4, StorageIsColumnMajor) {
    const Mat4 t = Mat4::Translation({7, 8, 9});
    EXPECT_EQ(t.m[12], 7);
    EXPECT_EQ(t.m[13], 8);
    EXPECT_EQ(t.m[14], 9);
}

// Points on the near and far planes land on depth -1 and +1; the top edge of the view
// (tan(fov / 2) up per unit ahead) lands on y = 1, and x is divided by the aspect.
TEST(Mat4, PerspectiveMapsTheFrustumToTheClipCube) {
    const float fov = 50, aspect = 2, n = 0.5f, f = 200;
    const Mat4 p = Mat4::Perspective(fov, aspect, n, f);
    const float tanHalf = std::tan(fov * engine::kDeg2Rad / 2);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, n}).z, -1, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, f}).z, 1, 1e-3f);
    const float z = 10;
    EXPECT_TRUE(VecNear(p.MultiplyPoint({aspect * tanHalf * z, tanHalf * z, z}),
                        {1, 1, p.MultiplyPoint({0, 0, z}).z}));
    // Depth grows with distance, so the usual less-than depth test keeps the nearer surface.
    EXPECT_LT(p.MultiplyPoint({0, 0, 5}).z, p.MultiplyPoint({0, 0, 6}).z);
}

}  // namespace
