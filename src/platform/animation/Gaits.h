// A four-legged figure's gaits as numbers: which gait a speed asks for (walk, trot, canter,
// gallop, blended between neighbours), and for a point in the stride each leg's swing and bend
// and the body's bob, pitch, head nod and tail sway. Each gait has its own footfall order
// (the phase at which each foot lands) and duty factor (the share of the stride a foot is
// down): a lateral four-beat walk, a diagonal trot, a three-beat canter and a four-beat gallop,
// both on the left lead.
#pragma once

#include <array>

namespace animation {

enum class GaitKind { Walk, Trot, Canter, Gallop };

// Legs in the order the poses use: left fore, right fore, left hind, right hind.
enum Leg { kLeftFore = 0, kRightFore = 1, kLeftHind = 2, kRightHind = 3 };

struct GaitShape {
    std::array<float, 4> landing;  // phase each leg lands at, by Leg
    float duty;                    // share of the stride a foot is on the ground
    float strides;                 // strides a second
    float swing;                   // degrees each way a leg swings from the shoulder or hip
    float bend;                    // degrees the knee and hock fold while the foot is up
    float bounce;                  // metres the body rises and falls
    int bouncesPerStride;
    float rock;  // degrees the forehand pitches up and down once a stride
    float nod;   // degrees the head nods
    int nodsPerStride;
    float stretch;  // degrees the neck reaches forward and down
};

const GaitShape& ShapeOf(GaitKind gait);

// How much of each gait a speed shows (they add up to 1), from the speeds the figure walks,
// runs and sprints at: a walk up to `walk`, trot to canter on the way to `run`, gallop at
// `sprint`. Slower than a walk is still a walk (the stride slows, see Strides).
std::array<float, 4> GaitMix(float speed, float walk, float run, float sprint);

// The mix moved onto the gaits a figure `uses` (by GaitKind): a gait it never shows gives its
// share to the nearest one it does, the faster one when two are as near. Using none keeps all.
std::array<float, 4> OnlyUsed(const std::array<float, 4>& mix, const std::array<bool, 4>& uses);

// Strides a second for the mix; slower than a walk slows the walk with the speed.
float Strides(const std::array<float, 4>& mix, float speed, float walk);

struct LegPose {
    float swing = 0;  // degrees forward (positive) or back of the upper leg
    float bend = 0;   // degrees the lower joints fold, 0 straight
};

struct BodyPose {
    std::array<LegPose, 4> legs;
    float rise = 0;     // metres up
    float pitch = 0;    // degrees nose up
    float nod = 0;      // degrees the head dips
    float stretch = 0;  // degrees the neck reaches forward and down
    float tail = 0;     // degrees the tail sways to the side
};

// The pose at `phase` (0..1) of the stride, each gait weighted by `mix`; `amount` (0..1) scales
// everything down towards standing.
BodyPose PoseAt(const std::array<float, 4>& mix, float phase, float amount);

// Legs folded for a jump: the forelegs tucked at the knees, the hind legs at the hocks.
BodyPose TuckedPose();

// `a` eased into `b` by `t` (0..1), joint by joint.
BodyPose Blend(const BodyPose& a, const BodyPose& b, float t);

}  // namespace animation
