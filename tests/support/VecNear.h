// Near-equal assertions for vectors and rotations, reporting both values on failure:
//     EXPECT_TRUE(VecNear(hit->point, {0, 0, 4.5f}));
//     EXPECT_TRUE(RotationNear(t.rotation(), Quat::Euler(0, 90, 0)));
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Math.h"

// Each component within `eps`.
inline testing::AssertionResult VecNear(engine::Vec3 a, engine::Vec3 b, float eps = 1e-4f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                       << b.x << ", " << b.y << ", " << b.z << ")";
}

// The same rotation within `degrees` (q and -q are the same rotation). The angle comes from
// the difference's axis part, which stays exact for tiny angles where acos of the dot
// product would round to several hundredths of a degree.
inline testing::AssertionResult RotationNear(engine::Quat a, engine::Quat b,
                                             float degrees = 0.01f) {
    const engine::Quat d = a.Inverse() * b;
    const float axis = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float apart = 2.0f * std::atan2(axis, std::fabs(d.w)) * engine::kRad2Deg;
    if (apart <= degrees)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x << ", "
           << b.y << ", " << b.z << ", " << b.w << "): " << apart << " degrees apart";
}
