// Poses for the animals' figures, worked out from their animators each frame, so that a player
// sees what a horse is doing until the real animated models exist: walking and running legs,
// the head down to eat ("H_Eat"), lying down ("H_Death01"), rearing ("H_Attack_Front_Legs")
// and the bite of the tap-to-attack ("runBite"). The scene is never changed: the renderer draws
// each mesh of a posed figure through a correction on top of its own transform.
//
// A figure is whatever meshes hang below an object with an Animator, unless a skeleton moves it
// (an animation::GaitRig below the animator's object: its bones pose it). Its parts are told apart
// by where they sit in the figure, seen in its own frame (x right, y up, z forward): legs are the
// tall narrow parts in its lower half, the head (with neck and mane) the high parts at the front,
// everything else (body, saddle, rider, tail) moves with the body.
//
// [SECTION] what the animator says   gait and action
// [SECTION] parts                    telling legs, head and body apart
// [SECTION] poses                    the corrections per part
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "graphics/Mat4.h"

namespace animation {
class Animator;
class Animation;
}  // namespace animation
namespace graphics {
class Renderer;
}

namespace frontend::desktop {

// [SECTION] what the animator says ----------------------------------------------------------------

enum class Gait { Stand, Walk, Run };
enum class Action { None, Eat, LieDown, Rear, Bite };

struct PoseState {
    Gait gait = Gait::Stand;
    Action action = Action::None;
    float actionTime = 0;  // how far into the action, 0..1
    float stride = 0;      // where in the stride the legs are, in cycles (grows with time)
};

// From the current state's name and parameters ("walking", "run"), the legacy clip playing
// ("runBite"), and, for a controller that names no gait, how fast the figure is moving.
PoseState PoseStateOf(const animation::Animator& animator, const animation::Animation* clips,
                      float speed, double clock);

// [SECTION] parts ---------------------------------------------------------------------------------

enum class PartRole { Body, Head, FrontLeg, HindLeg };

// An axis-aligned box in the figure's own frame.
struct Box3 {
    engine::Vec3 min{1e30f, 1e30f, 1e30f}, max{-1e30f, -1e30f, -1e30f};
    bool empty() const { return min.x > max.x; }
    void Add(engine::Vec3 p);
    void Merge(const Box3& b) {
        Add(b.min);
        Add(b.max);
    }
    engine::Vec3 Center() const { return (min + max) * 0.5f; }
    engine::Vec3 Size() const { return max - min; }
};

PartRole RoleOf(const Box3& part, const Box3& figure);

// [SECTION] poses ---------------------------------------------------------------------------------

// The correction of one part, in the figure's own frame. `head` is the box around all head
// parts (their shared pivot is at its back and bottom), `legTop` the height the legs hang from.
graphics::Mat4 PartPose(PartRole role, const Box3& part, const Box3& figure, const Box3& head,
                        float legTop, const PoseState& state);

class FigurePoses {
public:
    // This frame's corrections for every mesh under an active animator.
    void Update(const engine::Engine& engine);
    // The correction to apply before the renderer's own model matrix; nullptr: none.
    const graphics::Mat4* For(const graphics::Renderer* renderer) const;

private:
    struct Track {
        engine::Vec3 position;
        double time = 0;
        float speed = 0;
        std::uint64_t seenFrame = 0;
    };

    std::unordered_map<const graphics::Renderer*, graphics::Mat4> corrections_;
    // By the animator's id (slot and generation), which a later animator never reuses.
    std::unordered_map<std::uint64_t, Track> tracks_;
};

}  // namespace frontend::desktop
