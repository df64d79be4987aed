#include "HorseFigure.h"

#include "WorldLook.h"
#include "animation/GaitRig.h"
#include "engine/Engine.h"
#include "graphics/Renderer.h"

namespace content {

using engine::Vec3;

namespace {

constexpr int kCoat = 0;
constexpr int kDetail = 1;  // eyes, nostrils, hooves
// Where the legs hang from: above it the body is lifted when the legs grow, below it the legs
// stretch.
constexpr float kLegTop = 1.3f;

// The bones of a leg by name stem, from its top.
constexpr const char* kLegNames[4] = {"LeftFore", "RightFore", "LeftHind", "RightHind"};

Skeleton MakeSkeleton(float legs) {
    const float lift = kLegTop * (legs - 1);
    const auto up = [lift](Vec3 p) { return Vec3{p.x, p.y + lift, p.z}; };
    Skeleton s{
        {"Hips", -1, up({0, 1.28f, -0.5f})},  {"Spine", 0, up({0, 1.3f, 0})},
        {"Chest", 1, up({0, 1.32f, 0.5f})},   {"Neck1", 2, up({0, 1.45f, 0.75f})},
        {"Neck2", 3, up({0, 1.8f, 0.98f})},   {"Head", 4, up({0, 2.1f, 1.12f})},
        {"Tail1", 0, up({0, 1.38f, -0.92f})}, {"Tail2", 6, up({0, 1.1f, -1.08f})},
        {"Tail3", 7, up({0, 0.8f, -1.14f})},
    };
    // Fore legs from the chest, hind legs from the hips; each joint a child of the one above.
    const Vec3 fore[4] = {
        {0.2f, 1.3f, 0.55f}, {0.2f, 0.95f, 0.6f}, {0.2f, 0.5f, 0.62f}, {0.2f, 0.15f, 0.62f}};
    const Vec3 hind[4] = {
        {0.2f, 1.3f, -0.6f}, {0.2f, 0.95f, -0.45f}, {0.2f, 0.55f, -0.7f}, {0.2f, 0.15f, -0.63f}};
    for (int leg = 0; leg < 4; ++leg) {
        const bool front = leg < 2;
        const float side = leg % 2 == 0 ? -1.0f : 1.0f;
        for (int j = 0; j < 4; ++j) {
            const Vec3 p = front ? fore[j] : hind[j];
            const int parent = j == 0 ? (front ? kChest : kHips) : static_cast<int>(s.size()) - 1;
            s.push_back({std::string(kLegNames[leg]) + std::to_string(j + 1),
                         parent,
                         {side * p.x, p.y * legs, p.z}});
        }
    }
    return s;
}

int LegBone(int leg, int joint) {
    return kTail3 + 1 + leg * 4 + joint;
}

}  // namespace

graphics::MeshRef HorseSkin(const Skeleton& skeleton, float legs) {
    const float lift = kLegTop * (legs - 1);
    SkinBuilder skin(skeleton);
    const auto ring = [lift](float y, float z, float hw, float hh, int bone, int blend = -1,
                             float t = 0) {
        return Ring{{0, y + lift, z}, hw, hh, bone, blend, t};
    };
    // The barrel: quarters, a deep middle, the chest, fuller behind the withers.
    skin.Tube({ring(1.3f, -1.0f, 0.12f, 0.14f, kHips), ring(1.28f, -0.92f, 0.26f, 0.3f, kHips),
               ring(1.28f, -0.7f, 0.33f, 0.36f, kHips),
               ring(1.25f, -0.35f, 0.36f, 0.38f, kHips, kSpine, 0.4f),
               ring(1.22f, 0.0f, 0.38f, 0.39f, kSpine),
               ring(1.24f, 0.35f, 0.36f, 0.4f, kSpine, kChest, 0.6f),
               ring(1.28f, 0.65f, 0.3f, 0.37f, kChest), ring(1.26f, 0.86f, 0.2f, 0.26f, kChest),
               ring(1.26f, 0.93f, 0.08f, 0.1f, kChest)},
              kCoat, 10);
    // The neck, deep at the withers, arched and slim under the head.
    skin.Tube({ring(1.38f, 0.62f, 0.2f, 0.3f, kNeck1),
               ring(1.62f, 0.86f, 0.16f, 0.24f, kNeck1, kNeck2, 0.5f),
               ring(1.88f, 1.02f, 0.13f, 0.17f, kNeck2),
               ring(2.06f, 1.1f, 0.12f, 0.14f, kNeck2, kHead, 0.6f),
               ring(2.16f, 1.12f, 0.1f, 0.1f, kHead)},
              kCoat);
    // The head: poll, cheeks, a narrowing face and the muzzle.
    skin.Tube({ring(2.2f, 1.08f, 0.08f, 0.08f, kHead), ring(2.1f, 1.18f, 0.12f, 0.14f, kHead),
               ring(2.0f, 1.32f, 0.11f, 0.12f, kHead), ring(1.88f, 1.46f, 0.08f, 0.09f, kHead),
               ring(1.8f, 1.58f, 0.08f, 0.085f, kHead), ring(1.76f, 1.64f, 0.06f, 0.06f, kHead)},
              kCoat);
    const auto at = [lift](float x, float y, float z, float hw, float hh, int bone) {
        return Ring{{x, y + lift, z}, hw, hh, bone, -1, 0};
    };
    // Ears standing up, eyes on the sides, nostrils at the front of the muzzle.
    skin.Pair({at(-0.07f, 2.2f, 1.12f, 0.04f, 0.025f, kHead),
               at(-0.085f, 2.32f, 1.1f, 0.03f, 0.018f, kHead),
               at(-0.09f, 2.4f, 1.09f, 0.004f, 0.004f, kHead)},
              kCoat, 5);
    skin.Pair({at(-0.1f, 2.07f, 1.24f, 0.028f, 0.025f, kHead),
               at(-0.128f, 2.07f, 1.24f, 0.03f, 0.026f, kHead)},
              kDetail, 6);
    skin.Pair({at(-0.04f, 1.78f, 1.63f, 0.018f, 0.02f, kHead),
               at(-0.04f, 1.78f, 1.67f, 0.02f, 0.022f, kHead)},
              kDetail, 5);
    // Legs, the left ones given and mirrored: forearm and gaskin, the knee and hock, the slim
    // cannon, the fetlock's bump, the pastern; the hoof in the detail colour.
    const auto leg = [&](int which, const float(&y)[7], const float(&z)[7], const float(&w)[7],
                         const std::array<int, 7>& joint, const std::array<float, 7>& blend) {
        std::vector<Ring> rings;
        for (int i = 0; i < 7; ++i) {
            const int bone = LegBone(which, joint[static_cast<std::size_t>(i)]);
            const float t = blend[static_cast<std::size_t>(i)];
            rings.push_back(
                {{-0.2f, y[i] * legs, z[i]}, w[i] * 0.8f, w[i], bone, t > 0 ? bone + 1 : -1, t});
        }
        skin.Pair(rings, kCoat, 7);
        const int foot = LegBone(which, 3);
        skin.Pair({{{-0.2f, 0.1f * legs, z[6] + 0.01f}, 0.05f, 0.055f, foot},
                   {{-0.2f, 0.0f, z[6] + 0.01f}, 0.062f, 0.075f, foot}},
                  kDetail, 7);
    };
    leg(0, {1.25f, 0.95f, 0.72f, 0.52f, 0.38f, 0.17f, 0.1f},
        {0.55f, 0.6f, 0.61f, 0.62f, 0.62f, 0.62f, 0.635f},
        {0.15f, 0.12f, 0.08f, 0.07f, 0.05f, 0.06f, 0.048f}, {0, 0, 1, 1, 2, 2, 3},
        {0, 0.5f, 0, 0.5f, 0, 0.5f, 0});
    leg(2, {1.22f, 0.95f, 0.72f, 0.56f, 0.4f, 0.17f, 0.1f},
        {-0.62f, -0.5f, -0.6f, -0.7f, -0.67f, -0.63f, -0.62f},
        {0.2f, 0.15f, 0.08f, 0.07f, 0.05f, 0.06f, 0.048f}, {0, 0, 1, 1, 2, 2, 3},
        {0, 0.5f, 0, 0.5f, 0, 0.5f, 0});
    return skin.Build("HorseBody");
}

namespace {

engine::TemplateRef MakeFigure(float legs) {
    auto skeleton = std::make_shared<const Skeleton>(MakeSkeleton(legs));
    const graphics::MeshRef body = HorseSkin(*skeleton, legs);
    const graphics::MaterialRef detail = PlainMaterial("HorseHoof", {0.12f, 0.10f, 0.09f, 1});
    return engine::MakeTemplate("HorseFigure", [=](engine::GameObject& root) {
        const auto bones = AddBones(root, *skeleton);
        AddSkinnedChild(root, "Body", body, {nullptr, detail}, bones);
        root.AddComponentWith<animation::GaitRig>([&](animation::GaitRig& rig) {
            rig.body = bones[kHips];
            rig.chest = bones[kChest];
            rig.neck = {bones[kNeck1], bones[kNeck2]};
            rig.head = bones[kHead];
            rig.tail = {bones[kTail1], bones[kTail2], bones[kTail3]};
            for (int leg = 0; leg < 4; ++leg) {
                for (int j = 0; j < 4; ++j)
                    rig.legs[static_cast<std::size_t>(leg)][static_cast<std::size_t>(j)] =
                        bones[static_cast<std::size_t>(LegBone(leg, j))];
            }
        });
    });
}

}  // namespace

Skeleton HorseSkeleton(float legs) {
    return MakeSkeleton(legs);
}

const Skeleton& HorseSkeleton() {
    static const Skeleton skeleton = MakeSkeleton(1);
    return skeleton;
}

// Made once a run: the skins and templates are immutable, and every scene build wants them.
engine::TemplateRef HorseFigureTemplate() {
    static const engine::TemplateRef figure = MakeFigure(1);
    return figure;
}

engine::TemplateRef FoalFigureTemplate() {
    static const engine::TemplateRef figure = MakeFigure(1.5f);
    return figure;
}

engine::GameObject& AttachHorseFigure(engine::GameObject& owner, const engine::TemplateRef& figure,
                                      float scale, const graphics::MaterialRef& coat) {
    engine::Transform& at = owner.transform();
    engine::GameObject& copy =
        owner.engine().Instantiate(figure, at.position(), at.rotation(), &at);
    copy.transform().SetLocalScale(engine::Vec3::One() * scale);
    for (graphics::Renderer* renderer : copy.GetComponentsInChildren<graphics::Renderer>(true))
        renderer->SetMaterial(coat);
    if (auto* rig = copy.GetComponent<animation::GaitRig>())
        rig->size = scale;
    return copy;
}

}  // namespace content
