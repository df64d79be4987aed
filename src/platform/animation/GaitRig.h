// Moves a four-legged figure's bones in its gaits, every frame after the behaviours moved it:
// the gait from how fast the object carrying it goes (Gaits.h), each leg's swing and bend,
// the body's bob and rock, the head's nod, the neck's reach and the tail's sway; the legs
// tucked while it is off the ground (a jump); the head down to graze, lying down and rearing
// while its animator plays "H_Eat", "H_Death01" or "H_Attack_Front_Legs"; the head snapping
// down while its own Animation plays the bite ("runBite" or "bite").
//
// The figure's bones are set by role; any left empty is not moved (a dog's leg of three bones
// leaves the fourth empty). `size` is the figure's scale
// (a foal at 0.6 walks a smaller stride at the same pace of legs).
#pragma once

#include <array>
#include <functional>

#include "Gaits.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace animation {

class GaitRig : public engine::Component {
public:
    using Bone = engine::Handle<engine::GameObject>;

    Bone body;  // the root of the skeleton: rises, falls and pitches
    Bone chest;
    std::array<Bone, 2> neck;
    Bone head;
    std::array<Bone, 3> tail;
    // By Leg: the upper leg (shoulder, hip), then elbow or stifle, knee or hock, fetlock.
    std::array<std::array<Bone, 4>, 4> legs;

    float walkSpeed = 6, runSpeed = 10, sprintSpeed = 14;
    // The gaits it moves in, by GaitKind (a boar only trots, a wolf trots and gallops).
    std::array<bool, 4> gaits{true, true, true, true};
    float size = 1;
    // When set, the bones are posed only while it holds: a figure no one draws (a headless run)
    // keeps its pace but leaves its stride and its bones as they are.
    std::function<bool()> seen;

    // What the rig worked out last frame, for tests and the curious.
    float speed() const { return speed_; }
    float phase() const { return phase_; }
    const std::array<float, 4>& mix() const { return mix_; }
    float airborne() const { return air_; }

    void Start() override;
    void LateUpdate() override;

private:
    void Apply(const BodyPose& pose);

    engine::Vec3 lastPosition_;
    bool seen_ = false;
    float speed_ = 0, climb_ = 0, phase_ = 0, air_ = 0, moving_ = 0;
    std::array<float, 4> mix_{1, 0, 0, 0};
    engine::Vec3 bodyRest_;
    std::array<engine::Vec3, 3> tailRest_{};
};

}  // namespace animation
