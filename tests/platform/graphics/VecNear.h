// Vector comparison with a tolerance, reporting both values on failure.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Math.h"

// Compares axis by axis, and a difference equal to eps still passes. A NaN on either side fails,
// because comparisons with NaN are false.
inline testing::AssertionResult VecNear(engine::Vec3 a, engine::Vec3 b, float eps = 1e-4f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                       << b.x << ", " << b.y << ", " << b.z << ")";
}
