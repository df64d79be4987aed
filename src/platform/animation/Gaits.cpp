#include "Gaits.h"

#include <algorithm>
#include <cmath>

namespace animation {

namespace {

constexpr float kPi = 3.14159265f;

// Landing phases by Leg (LF, RF, LH, RH). Faster than a real horse's: the game's speeds are far
// above a real walk, so the legs step quicker and swing wider to keep the hooves from sliding.
const std::array<GaitShape, 4> kShapes{{
    // walk: LH, LF, RH, RF, evenly spaced; the head nods twice a stride, the body barely rises
    {{0.25f, 0.75f, 0.0f, 0.5f}, 0.62f, 1.5f, 22, 40, 0.015f, 2, 0, 4, 2, 0},
    // trot: diagonal pairs, LF with RH, RF with LH; the body bounces twice, the head stays
    {{0.0f, 0.5f, 0.5f, 0.0f}, 0.42f, 2.1f, 26, 70, 0.05f, 2, 0, 0.5f, 2, 4},
    // canter, left lead: RH; LH with RF; LF; the forehand rocks once a stride
    {{0.55f, 0.3f, 0.3f, 0.0f}, 0.38f, 2.4f, 32, 75, 0.06f, 1, 4, 5, 1, 8},
    // gallop, left lead: RH, LH, RF, LF, a long suspension; the neck reaches forward
    {{0.5f, 0.35f, 0.1f, 0.0f}, 0.28f, 2.9f, 40, 85, 0.07f, 1, 3, 3, 1, 16},
}};

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float Wrap(float x) {
    return x - std::floor(x);
}

LegPose LegAt(const GaitShape& g, float u) {
    LegPose leg;
    if (u < g.duty) {
        // On the ground: from reaching forward to pushing back, the leg straight.
        leg.swing = g.swing * (1 - 2 * u / g.duty);
    } else {
        // In the air: brought forward again, folded on the way.
        const float t = (u - g.duty) / (1 - g.duty);
        leg.swing = g.swing * (-1 + 2 * Smooth(t));
        leg.bend = g.bend * std::sin(kPi * t);
    }
    return leg;
}

}  // namespace

const GaitShape& ShapeOf(GaitKind gait) {
    return kShapes[static_cast<std::size_t>(gait)];
}

std::array<float, 4> GaitMix(float speed, float walk, float run, float sprint) {
    const float trot = (walk + run) / 2;
    std::array<float, 4> mix{};
    const std::array<float, 4> centres{walk, trot, run, sprint};
    if (speed <= centres[0]) {
        mix[0] = 1;
    } else if (speed >= centres[3]) {
        mix[3] = 1;
    } else {
        for (std::size_t i = 0; i + 1 < centres.size(); ++i) {
            if (speed <= centres[i + 1]) {
                const float t = (speed - centres[i]) / std::max(centres[i + 1] - centres[i], 1e-4f);
                mix[i] = 1 - t;
                mix[i + 1] = t;
                break;
            }
        }
    }
    return mix;
}

std::array<float, 4> OnlyUsed(const std::array<float, 4>& mix, const std::array<bool, 4>& uses) {
    if (std::none_of(uses.begin(), uses.end(), [](bool used) { return used; }))
        return mix;
    std::array<float, 4> out{};
    const int count = static_cast<int>(mix.size());
    for (int i = 0; i < count; ++i) {
        for (int step = 0; step < count; ++step) {
            // Faster first, then slower, one step further out each time.
            const int faster = i + step, slower = i - step;
            const int to = faster < count && uses[static_cast<std::size_t>(faster)] ? faster
                           : slower >= 0 && uses[static_cast<std::size_t>(slower)]  ? slower
                                                                                    : -1;
            if (to >= 0) {
                out[static_cast<std::size_t>(to)] += mix[static_cast<std::size_t>(i)];
                break;
            }
        }
    }
    return out;
}

float Strides(const std::array<float, 4>& mix, float speed, float walk) {
    float strides = 0;
    for (std::size_t i = 0; i < mix.size(); ++i)
        strides += mix[i] * kShapes[i].strides;
    if (speed < walk && walk > 0)
        strides *= std::max(speed / walk, 0.35f);
    return strides;
}

BodyPose PoseAt(const std::array<float, 4>& mix, float phase, float amount) {
    BodyPose pose;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float w = mix[i] * amount;
        if (w <= 0)
            continue;
        const GaitShape& g = kShapes[i];
        for (std::size_t leg = 0; leg < 4; ++leg) {
            const LegPose l = LegAt(g, Wrap(phase - g.landing[leg]));
            pose.legs[leg].swing += w * l.swing;
            pose.legs[leg].bend += w * l.bend;
        }
        const float cycle = 2 * kPi * phase;
        pose.rise +=
            w * g.bounce * std::abs(std::cos(cycle * static_cast<float>(g.bouncesPerStride) / 2));
        pose.pitch += w * g.rock * std::sin(cycle);
        pose.nod += w * g.nod * std::sin(cycle * static_cast<float>(g.nodsPerStride));
        pose.stretch += w * g.stretch;
        pose.tail += w * 6 * std::sin(cycle);
    }
    return pose;
}

BodyPose TuckedPose() {
    BodyPose pose;
    pose.legs[kLeftFore] = {35, 110};
    pose.legs[kRightFore] = {30, 105};
    pose.legs[kLeftHind] = {-20, 80};
    pose.legs[kRightHind] = {-25, 85};
    pose.pitch = 6;
    pose.stretch = 18;
    return pose;
}

BodyPose Blend(const BodyPose& a, const BodyPose& b, float t) {
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    BodyPose out;
    for (std::size_t leg = 0; leg < 4; ++leg) {
        out.legs[leg].swing = mix(a.legs[leg].swing, b.legs[leg].swing);
        out.legs[leg].bend = mix(a.legs[leg].bend, b.legs[leg].bend);
    }
    out.rise = mix(a.rise, b.rise);
    out.pitch = mix(a.pitch, b.pitch);
    out.nod = mix(a.nod, b.nod);
    out.stretch = mix(a.stretch, b.stretch);
    out.tail = mix(a.tail, b.tail);
    return out;
}

}  // namespace animation
