// Closest-point helpers shared by the shape tests, the contacts and the character controller.
#pragma once

#include "engine/Math.h"

namespace physics {

// Component i (0 x, 1 y, 2 z) of a vector.
inline float Axis(engine::Vec3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// Parameter in [0, 1] of the point of segment ab nearest to p.
float ClosestOnSegment(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b);

struct SegmentPair {
    engine::Vec3 onFirst;
    engine::Vec3 onSecond;
};
// The nearest points of segments p0p1 and q0q1 (either may have zero length).
SegmentPair ClosestBetweenSegments(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 q0,
                                   engine::Vec3 q1);

// Squared distance from p to the box [-half, half] (zero inside).
float SqrDistanceToBox(engine::Vec3 p, engine::Vec3 half);
engine::Vec3 ClampToBox(engine::Vec3 p, engine::Vec3 half);

struct SegmentBoxNearest {
    float t;            // parameter on the segment
    float sqrDistance;  // zero when the segment meets the box
};
// The point of segment ab (box space) nearest to the box [-half, half]. The squared distance
// is piecewise quadratic in t between the points where the segment crosses a face plane, so
// each piece is minimised exactly.
SegmentBoxNearest NearestOnSegmentToBox(engine::Vec3 a, engine::Vec3 b, engine::Vec3 half);

// Entry distance of the ray (unit direction) into the sphere, or a negative value when it
// misses or starts strictly inside.
float RayEnterSphere(engine::Vec3 origin, engine::Vec3 dir, engine::Vec3 center, float radius);

// Any unit vector perpendicular to `v` (which must not be zero).
engine::Vec3 AnyPerpendicular(engine::Vec3 v);

}  // namespace physics
