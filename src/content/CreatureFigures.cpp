#include "CreatureFigures.h"

#include <cstdint>
#include <string>
#include <utility>

#include "CountryMeshes.h"
#include "animation/GaitRig.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "graphics/Primitives.h"
#include "graphics/SkinnedMeshRenderer.h"

namespace content {

using engine::Vec3;
using graphics::Primitives;

namespace {

constexpr int kBody = 0;
constexpr int kDetail = 1;
// Frames a figure stays posed after a window last drew it.
constexpr std::uint64_t kSeenFrames = 3;

// Bone numbers in every animal's skeleton; the legs follow, three bones each, in the gait rig's
// order (animation::Leg).
enum Bone { kHips = 0, kSpine, kChest, kNeck, kHead, kTail1, kTail2, kTail3, kFirstLeg };
constexpr int kJoints = 3;
constexpr const char* kLegNames[4] = {"LeftFore", "RightFore", "LeftHind", "RightHind"};

int LegBone(int leg, int joint) {
    return kFirstLeg + leg * kJoints + joint;
}

// A point on the middle line, (y, z).
struct Mid {
    float y, z;
};

// Where an animal's bones rest: the trunk's along its middle line from the rump forward, the
// tail's along the brush, the legs hanging from `legTop` at the corners (+-`halfWidth`,
// +-`halfLength`).
struct Frame {
    Mid hips, spine, chest, neck, head;
    Mid tail;           // the root of the tail
    float drop, reach;  // how far the tail falls and reaches back
    float legTop, halfWidth, halfLength;

    // The tail's joints, along its path: its root, a third down, three quarters down.
    Mid TailAt(int joint) const {
        constexpr float down[3] = {0, 0.3f, 0.75f}, back[3] = {0, 0.4f, 0.85f};
        return {tail.y - drop * down[joint], tail.z - reach * back[joint]};
    }
    // The heights of a leg's joints: the shoulder or hip, the elbow or stifle, wrist or hock.
    float LegAt(int joint) const {
        constexpr float share[kJoints] = {1, 0.5f, 0.22f};
        return legTop * share[joint];
    }
};

Skeleton SkeletonOf(const Frame& f) {
    const auto mid = [](Mid m) { return Vec3{0, m.y, m.z}; };
    Skeleton s{{"Hips", -1, mid(f.hips)},           {"Spine", kHips, mid(f.spine)},
               {"Chest", kSpine, mid(f.chest)},     {"Neck1", kChest, mid(f.neck)},
               {"Head", kNeck, mid(f.head)},        {"Tail1", kHips, mid(f.TailAt(0))},
               {"Tail2", kTail1, mid(f.TailAt(1))}, {"Tail3", kTail2, mid(f.TailAt(2))}};
    for (int leg = 0; leg < 4; ++leg) {
        const bool fore = leg < 2;
        const float x = leg % 2 == 0 ? -f.halfWidth : f.halfWidth;
        for (int j = 0; j < kJoints; ++j) {
            const int parent = j > 0 ? LegBone(leg, j - 1) : fore ? kChest : kHips;
            s.push_back({std::string(kLegNames[leg]) + std::to_string(j + 1),
                         parent,
                         {x, f.LegAt(j), fore ? f.halfLength : -f.halfLength}});
        }
    }
    return s;
}

// Rings of the figure, each weighted as it sits: on the trunk between the two nearest of hips,
// spine, chest and neck; on the head; or on a bone given.
class Shaper {
public:
    explicit Shaper(const Frame& frame)
        : frame_(frame),
          skeleton_(std::make_shared<const Skeleton>(SkeletonOf(frame))),
          skin_(*skeleton_) {}

    const Frame& frame() const { return frame_; }
    SkinBuilder& skin() { return skin_; }

    Ring Trunk(float y, float z, float hw, float hh) const {
        const Mid chain[] = {frame_.hips, frame_.spine, frame_.chest, frame_.neck};
        int bone = kHips, next = -1;
        float t = 0;
        if (z >= chain[3].z) {
            bone = kNeck;
        } else {
            for (int i = 0; i < 3; ++i) {
                if (z >= chain[i].z && z < chain[i + 1].z) {
                    bone = i;
                    next = i + 1;
                    t = (z - chain[i].z) / (chain[i + 1].z - chain[i].z);
                }
            }
        }
        return {{0, y, z}, hw, hh, bone, next, t};
    }
    static Ring Head(float y, float z, float hw, float hh) { return {{0, y, z}, hw, hh, kHead}; }
    static Ring At(float x, float y, float z, float hw, float hh, int bone = kHead) {
        return {{x, y, z}, hw, hh, bone};
    }
    static Ring OnTail(float y, float z, float hw, float hh, int joint) {
        return {{0, y, z}, hw, hh, kTail1 + joint};
    }

    CreatureFigure Build(std::string name, float walk, float run, float sprint,
                         std::array<bool, 4> gaits) const {
        return {skeleton_, skin_.Build(std::move(name)), walk, run, sprint, gaits};
    }

private:
    Frame frame_;
    std::shared_ptr<const Skeleton> skeleton_;
    SkinBuilder skin_;
};

// The gaits by animation::GaitKind: walk, trot, canter, gallop.
constexpr std::array<bool, 4> kTrotAndGallop{false, true, false, true};
constexpr std::array<bool, 4> kTrotOnly{false, true, false, false};
constexpr std::array<bool, 4> kWalkOnly{true, false, false, false};

// Where each animal's bones rest: hips, spine, chest, neck, head and the tail's root (y, z), how
// far the tail falls and reaches back, the legs' top, half width and half length.
// clang-format off
//                      hips             spine            chest            neck
//                      head             tail root        drop    reach
//                      leg top          half width       half length
constexpr Frame kWolf{ {0.8f, -0.42f},  {0.79f, -0.05f}, {0.82f, 0.3f},   {0.88f, 0.46f},
                       {0.98f, 0.54f},  {0.84f, -0.58f}, 0.46f,  0.3f,
                       0.62f,           0.13f,           0.4f};
constexpr Frame kBoar{ {0.62f, -0.45f}, {0.66f, 0},      {0.68f, 0.35f},  {0.67f, 0.52f},
                       {0.66f, 0.62f},  {0.72f, -0.64f}, 0.17f,  0.06f,
                       0.4f,            0.18f,           0.38f};
constexpr Frame kFox{  {0.52f, -0.3f},  {0.52f, -0.02f}, {0.53f, 0.22f},  {0.58f, 0.34f},
                       {0.66f, 0.42f},  {0.54f, -0.4f},  0.26f,  0.5f,
                       0.4f,            0.09f,           0.3f};
constexpr Frame kSheep{{0.72f, -0.4f},  {0.72f, 0},      {0.74f, 0.36f},  {0.8f, 0.5f},
                       {0.86f, 0.6f},   {0.74f, -0.6f},  0.28f,  0.14f,
                       0.5f,            0.16f,           0.3f};
// clang-format on

// Four legs from the frame's leg top down to the ground at its corners, `thick` across at the
// top and thinner at the paw, in the sub-meshes `legs` and `feet`; each ring on the joints it
// sits between, so that the leg bends at elbow and wrist, stifle and hock.
void Legs(Shaper& s, float thick, int feet = kBody, int legs = kBody) {
    const Frame& f = s.frame();
    const float top = f.legTop, x = -f.halfWidth;
    for (const int leg : {0, 2}) {
        const float z = leg == 0 ? f.halfLength : -f.halfLength;
        const float knee = leg == 0 ? 0.01f : -0.03f;
        const int upper = LegBone(leg, 0), middle = upper + 1, lower = upper + 2;
        s.skin().Pair(
            {{{x, top, z}, thick, thick * 1.3f, upper},
             {{x, top * 0.5f, z + knee}, thick * 0.6f, thick * 0.7f, upper, middle, 0.5f},
             {{x, f.LegAt(2), z + knee * 0.3f}, thick * 0.53f, thick * 0.6f, middle, lower, 0.5f},
             {{x, top * 0.12f, z}, thick * 0.5f, thick * 0.55f, lower}},
            legs, 6);
        s.skin().Pair({{{x, top * 0.13f, z}, thick * 0.5f, thick * 0.55f, lower},
                       {{x, 0, z}, thick * 0.6f, thick * 0.7f, lower}},
                      feet, 6);
    }
}

// A dog-like head from the back of the skull at (y, z): a long narrowing snout ending in a
// dark nose, pointed ears `ears` tall, dark eyes; `size` 1 is a wolf's.
void SnoutedHead(SkinBuilder& skin, float y, float z, float size, float ears) {
    const float s = size;
    const auto on = Shaper::Head;
    skin.Tube(
        {on(y, z, 0.12f * s, 0.12f * s), on(y + 0.1f * s, z + 0.22f * s, 0.15f * s, 0.14f * s),
         on(y + 0.05f * s, z + 0.4f * s, 0.09f * s, 0.08f * s),
         on(y + 0.02f * s, z + 0.6f * s, 0.05f * s, 0.05f * s)},
        kBody, 8);
    skin.Tube({on(y + 0.02f * s, z + 0.59f * s, 0.045f * s, 0.04f * s),
               on(y + 0.02f * s, z + 0.64f * s, 0.03f * s, 0.03f * s)},
              kDetail, 6);
    const float earBase = y + 0.19f * s;
    skin.Pair({Shaper::At(-0.08f * s, earBase, z + 0.2f * s, 0.05f * s, 0.03f * s),
               Shaper::At(-0.1f * s, earBase + ears, z + 0.18f * s, 0.005f, 0.005f)},
              kBody, 4);
    skin.Pair({Shaper::At(-0.09f * s, y + 0.15f * s, z + 0.34f * s, 0.02f * s, 0.02f * s),
               Shaper::At(-0.11f * s, y + 0.15f * s, z + 0.34f * s, 0.02f * s, 0.02f * s)},
              kDetail, 6);
}

// A bushy tail along the frame's tail, `thick` at its fullest and `end` of that at its tip.
void Brush(Shaper& s, float thick, float end) {
    const Frame& f = s.frame();
    const Mid root = f.TailAt(0), third = f.TailAt(1), most = f.TailAt(2);
    s.skin().Tube(
        {Shaper::OnTail(root.y, root.z, 0.05f, 0.05f, 0),
         Shaper::OnTail(third.y, third.z, thick, thick, 1),
         Shaper::OnTail(most.y, most.z, thick * 0.9f, thick * 0.9f, 2),
         Shaper::OnTail(f.tail.y - f.drop, f.tail.z - f.reach, thick * end, thick * end, 2)},
        kBody, 6);
}

}  // namespace

CreatureFigure WolfFigure() {
    Shaper s(kWolf);
    Legs(s, 0.07f);
    // A deep chest under a ruff, a tucked waist, the head held level.
    s.skin().Tube({s.Trunk(0.8f, -0.6f, 0.1f, 0.1f), s.Trunk(0.8f, -0.5f, 0.17f, 0.19f),
                   s.Trunk(0.78f, -0.1f, 0.16f, 0.17f), s.Trunk(0.82f, 0.3f, 0.22f, 0.26f),
                   s.Trunk(0.88f, 0.5f, 0.2f, 0.24f), s.Trunk(0.9f, 0.58f, 0.1f, 0.12f)},
                  kBody, 8);
    SnoutedHead(s.skin(), 0.95f, 0.5f, 1, 0.19f);
    // The bushy tail held low.
    Brush(s, 0.09f, 0.2f);
    return s.Build("Wolf", 1, 3, 4.5f, kTrotAndGallop);
}

CreatureFigure BoarFigure() {
    Shaper s(kBoar);
    Legs(s, 0.08f, kDetail);
    // A wedge of a body, high at the shoulders, with a bristly ridge.
    s.skin().Tube({s.Trunk(0.6f, -0.66f, 0.12f, 0.12f), s.Trunk(0.62f, -0.55f, 0.28f, 0.26f),
                   s.Trunk(0.66f, 0.0f, 0.33f, 0.32f), s.Trunk(0.7f, 0.4f, 0.32f, 0.34f),
                   s.Trunk(0.66f, 0.58f, 0.2f, 0.22f)},
                  kBody, 9);
    s.skin().Tube({s.Trunk(0.9f, -0.4f, 0.03f, 0.03f), s.Trunk(1.0f, 0.05f, 0.05f, 0.07f),
                   s.Trunk(1.02f, 0.4f, 0.04f, 0.06f)},
                  kBody, 4);
    // The long head down to a flat snout.
    const auto head = Shaper::Head;
    s.skin().Tube({head(0.68f, 0.55f, 0.2f, 0.2f), head(0.6f, 0.8f, 0.15f, 0.15f),
                   head(0.52f, 1.0f, 0.1f, 0.1f), head(0.5f, 1.06f, 0.09f, 0.09f)},
                  kBody, 8);
    s.skin().Tube({head(0.5f, 1.05f, 0.09f, 0.08f), head(0.5f, 1.1f, 0.085f, 0.075f)}, kDetail, 8);
    s.skin().Pair({Shaper::At(-0.1f, 0.48f, 0.96f, 0.02f, 0.02f),
                   Shaper::At(-0.15f, 0.58f, 1.02f, 0.005f, 0.005f)},
                  kDetail, 4);
    s.skin().Pair({Shaper::At(-0.1f, 0.74f, 0.62f, 0.05f, 0.03f),
                   Shaper::At(-0.15f, 0.88f, 0.58f, 0.005f, 0.005f)},
                  kBody, 4);
    s.skin().Pair({Shaper::At(-0.11f, 0.7f, 0.82f, 0.02f, 0.02f),
                   Shaper::At(-0.13f, 0.7f, 0.82f, 0.02f, 0.02f)},
                  kDetail, 5);
    s.skin().Tube({Shaper::OnTail(0.72f, -0.64f, 0.02f, 0.02f, 0),
                   Shaper::OnTail(0.55f, -0.7f, 0.015f, 0.015f, 2)},
                  kBody, 4);
    return s.Build("Boar", 1, 5, 7, kTrotOnly);
}

CreatureFigure FoxFigure() {
    Shaper s(kFox);
    Legs(s, 0.04f, kDetail);
    s.skin().Tube({s.Trunk(0.5f, -0.42f, 0.06f, 0.06f), s.Trunk(0.52f, -0.34f, 0.12f, 0.13f),
                   s.Trunk(0.52f, 0.2f, 0.13f, 0.14f), s.Trunk(0.56f, 0.38f, 0.1f, 0.12f)},
                  kBody, 8);
    // The white bib under the chest.
    s.skin().Tube({s.Trunk(0.5f, 0.3f, 0.08f, 0.08f), s.Trunk(0.46f, 0.42f, 0.06f, 0.06f)}, kDetail,
                  6);
    SnoutedHead(s.skin(), 0.62f, 0.38f, 0.7f, 0.2f);
    // The thick brush, its tip white.
    Brush(s, 0.11f, 0.75f);
    s.skin().Tube({Shaper::OnTail(0.29f, -0.89f, 0.08f, 0.08f, 2),
                   Shaper::OnTail(0.26f, -1.02f, 0.02f, 0.02f, 2)},
                  kDetail, 7);
    return s.Build("Fox", 1, 2.8f, 4, kTrotAndGallop);
}

CreatureFigure SheepFigure() {
    Shaper s(kSheep);
    // Thin dark legs under a round woolly body, a dark face.
    Legs(s, 0.035f, kDetail, kDetail);
    s.skin().Tube({s.Trunk(0.7f, -0.62f, 0.2f, 0.2f), s.Trunk(0.7f, -0.5f, 0.4f, 0.34f),
                   s.Trunk(0.72f, 0.0f, 0.46f, 0.38f), s.Trunk(0.72f, 0.45f, 0.38f, 0.33f),
                   s.Trunk(0.74f, 0.6f, 0.18f, 0.18f)},
                  kBody, 10);
    const auto head = Shaper::Head;
    s.skin().Tube({head(0.86f, 0.55f, 0.1f, 0.11f), head(0.86f, 0.74f, 0.1f, 0.12f),
                   head(0.78f, 0.9f, 0.06f, 0.07f)},
                  kDetail, 7);
    s.skin().Tube({head(0.98f, 0.58f, 0.12f, 0.07f), head(0.98f, 0.72f, 0.1f, 0.06f)}, kBody,
                  7);  // topknot
    s.skin().Pair({Shaper::At(-0.08f, 0.92f, 0.68f, 0.03f, 0.02f),
                   Shaper::At(-0.2f, 0.88f, 0.66f, 0.02f, 0.01f)},
                  kDetail, 4);
    // The short tail, out from under the wool.
    const Frame& f = s.frame();
    const Mid third = f.TailAt(1), most = f.TailAt(2);
    s.skin().Tube({Shaper::OnTail(f.tail.y, f.tail.z, 0.06f, 0.06f, 0),
                   Shaper::OnTail(third.y, third.z, 0.07f, 0.06f, 1),
                   Shaper::OnTail(most.y, most.z, 0.04f, 0.04f, 2)},
                  kBody, 6);
    return s.Build("Sheep", 1.5f, 4, 6, kWalkOnly);
}

engine::GameObject& AttachCreatureFigure(engine::GameObject& owner, const CreatureFigure& figure,
                                         std::vector<graphics::MaterialRef> paint) {
    engine::GameObject& root = owner.engine().CreateObject("Figure", &owner.transform());
    if (!figure.skeleton || !figure.skin) {
        owner.engine().log().Error(owner.name() + ": an animal figure without bones or skin");
        return root;
    }
    const auto bones = AddBones(root, *figure.skeleton);
    graphics::SkinnedMeshRenderer& skin =
        AddSkinnedChild(root, "Body", figure.skin, std::move(paint), bones);
    root.AddComponentWith<animation::GaitRig>([&](animation::GaitRig& rig) {
        rig.body = bones[kHips];
        rig.chest = bones[kChest];
        rig.neck = {bones[kNeck], {}};
        rig.head = bones[kHead];
        rig.tail = {bones[kTail1], bones[kTail2], bones[kTail3]};
        for (int leg = 0; leg < 4; ++leg) {
            for (int j = 0; j < kJoints; ++j)
                rig.legs[static_cast<std::size_t>(leg)][static_cast<std::size_t>(j)] =
                    bones[static_cast<std::size_t>(LegBone(leg, j))];
        }
        rig.walkSpeed = figure.walk;
        rig.runSpeed = figure.run;
        rig.sprintSpeed = figure.sprint;
        rig.gaits = figure.gaits;
        // A crowd of animals no window draws (a headless run) is not posed: its legs are only
        // for the eye.
        rig.seen = [drawn = engine::Handle<graphics::SkinnedMeshRenderer>(skin),
                    &e = owner.engine()] {
            return drawn && drawn->drawnFrame + kSeenFrames >= e.time().frameCount();
        };
    });
    return root;
}

graphics::MeshRef FenceSection(Vec3 size) {
    const graphics::MeshRef cube = Primitives::Box(Vec3::One());
    MeshBatch fence;
    const float post = 0.16f;
    // Post centres sit half a post inside the ends: a section 2 wide has them at -0.92 and 0.92,
    // with outer faces at -1 and 1.
    for (const float x : {-(size.x - post) / 2, (size.x - post) / 2})
        fence.Add(*cube, {x, 0, 0}, 0, {post, size.y, size.z}, kBody);
    // Heights are shares of size.y from the middle. Rails run between post centres, so size.x must
    // exceed 0.16 to leave them any length.
    for (const float y : {-0.3f, 0.05f, 0.38f})
        fence.Add(*cube, {0, y * size.y, 0}, 0, {size.x - post, 0.14f * size.y, size.z * 0.5f},
                  kBody);
    return fence.Build("FenceSection");
}

}  // namespace content
