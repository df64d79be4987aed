#include "CreatureFigures.h"

#include "CountryMeshes.h"
#include "FigureRig.h"
#include "graphics/Primitives.h"

namespace content {

using engine::Vec3;
using graphics::Primitives;

namespace {

constexpr int kBody = 0;
constexpr int kDetail = 1;

// The animals are drawn from the figure generator on a skeleton of one bone: one still mesh
// each, its rings along the middle line (y, z) or placed (x, y, z), the left ones mirrored.
const Skeleton& OneBone() {
    static const Skeleton skeleton{{"Root", -1, {0, 0, 0}}};
    return skeleton;
}
Ring On(float y, float z, float hw, float hh) {
    return {{0, y, z}, hw, hh, 0, -1, 0};
}
Ring At(float x, float y, float z, float hw, float hh) {
    return {{x, y, z}, hw, hh, 0, -1, 0};
}

// Four legs from `top` down to the ground at the corners (`halfWidth`, +-`halfLength`),
// `thick` across at the top and thinner at the paw, in the sub-meshes `legs` and `feet`.
void Legs(SkinBuilder& skin, float top, float halfWidth, float halfLength, float thick,
          int feet = kBody, int legs = kBody) {
    for (const float z : {-halfLength, halfLength}) {
        const float knee = z > 0 ? 0.01f : -0.03f;
        skin.Pair({At(-halfWidth, top, z, thick, thick * 1.3f),
                   At(-halfWidth, top * 0.5f, z + knee, thick * 0.6f, thick * 0.7f),
                   At(-halfWidth, top * 0.12f, z, thick * 0.5f, thick * 0.55f)},
                  legs, 6);
        skin.Pair({At(-halfWidth, top * 0.13f, z, thick * 0.5f, thick * 0.55f),
                   At(-halfWidth, 0, z, thick * 0.6f, thick * 0.7f)},
                  feet, 6);
    }
}

// A dog-like head from the back of the skull at (y, z): a long narrowing snout ending in a
// dark nose, pointed ears `ears` tall, dark eyes; `size` 1 is a wolf's.
void SnoutedHead(SkinBuilder& skin, float y, float z, float size, float ears) {
    const float s = size;
    skin.Tube(
        {On(y, z, 0.12f * s, 0.12f * s), On(y + 0.1f * s, z + 0.22f * s, 0.15f * s, 0.14f * s),
         On(y + 0.05f * s, z + 0.4f * s, 0.09f * s, 0.08f * s),
         On(y + 0.02f * s, z + 0.6f * s, 0.05f * s, 0.05f * s)},
        kBody, 8);
    skin.Tube({On(y + 0.02f * s, z + 0.59f * s, 0.045f * s, 0.04f * s),
               On(y + 0.02f * s, z + 0.64f * s, 0.03f * s, 0.03f * s)},
              kDetail, 6);
    const float earBase = y + 0.19f * s;
    skin.Pair({At(-0.08f * s, earBase, z + 0.2f * s, 0.05f * s, 0.03f * s),
               At(-0.1f * s, earBase + ears, z + 0.18f * s, 0.005f, 0.005f)},
              kBody, 4);
    skin.Pair({At(-0.09f * s, y + 0.15f * s, z + 0.34f * s, 0.02f * s, 0.02f * s),
               At(-0.11f * s, y + 0.15f * s, z + 0.34f * s, 0.02f * s, 0.02f * s)},
              kDetail, 6);
}

// A bushy tail from the rump at (y, z), falling `drop` and reaching back `reach`, `thick` at its
// fullest and `end` of that at its tip.
void Brush(SkinBuilder& skin, float y, float z, float drop, float reach, float thick, float end) {
    skin.Tube({On(y, z, 0.05f, 0.05f), On(y - drop * 0.3f, z - reach * 0.4f, thick, thick),
               On(y - drop * 0.75f, z - reach * 0.85f, thick * 0.9f, thick * 0.9f),
               On(y - drop, z - reach, thick * end, thick * end)},
              kBody, 6);
}

}  // namespace

graphics::MeshRef WolfFigure() {
    SkinBuilder skin(OneBone());
    Legs(skin, 0.62f, 0.13f, 0.4f, 0.07f);
    // A deep chest under a ruff, a tucked waist, the head held level.
    skin.Tube(
        {On(0.8f, -0.6f, 0.1f, 0.1f), On(0.8f, -0.5f, 0.17f, 0.19f), On(0.78f, -0.1f, 0.16f, 0.17f),
         On(0.82f, 0.3f, 0.22f, 0.26f), On(0.88f, 0.5f, 0.2f, 0.24f), On(0.9f, 0.58f, 0.1f, 0.12f)},
        kBody, 8);
    SnoutedHead(skin, 0.95f, 0.5f, 1, 0.19f);
    // The bushy tail held low.
    Brush(skin, 0.84f, -0.58f, 0.46f, 0.3f, 0.09f, 0.2f);
    return skin.Build("Wolf");
}

graphics::MeshRef BoarFigure() {
    SkinBuilder skin(OneBone());
    Legs(skin, 0.4f, 0.18f, 0.38f, 0.08f, kDetail);
    // A wedge of a body, high at the shoulders, with a bristly ridge.
    skin.Tube({On(0.6f, -0.66f, 0.12f, 0.12f), On(0.62f, -0.55f, 0.28f, 0.26f),
               On(0.66f, 0.0f, 0.33f, 0.32f), On(0.7f, 0.4f, 0.32f, 0.34f),
               On(0.66f, 0.58f, 0.2f, 0.22f)},
              kBody, 9);
    skin.Tube({On(0.9f, -0.4f, 0.03f, 0.03f), On(1.0f, 0.05f, 0.05f, 0.07f),
               On(1.02f, 0.4f, 0.04f, 0.06f)},
              kBody, 4);
    // The long head down to a flat snout.
    skin.Tube({On(0.68f, 0.55f, 0.2f, 0.2f), On(0.6f, 0.8f, 0.15f, 0.15f),
               On(0.52f, 1.0f, 0.1f, 0.1f), On(0.5f, 1.06f, 0.09f, 0.09f)},
              kBody, 8);
    skin.Tube({On(0.5f, 1.05f, 0.09f, 0.08f), On(0.5f, 1.1f, 0.085f, 0.075f)}, kDetail, 8);
    skin.Pair({At(-0.1f, 0.48f, 0.96f, 0.02f, 0.02f), At(-0.15f, 0.58f, 1.02f, 0.005f, 0.005f)},
              kDetail, 4);
    skin.Pair({At(-0.1f, 0.74f, 0.62f, 0.05f, 0.03f), At(-0.15f, 0.88f, 0.58f, 0.005f, 0.005f)},
              kBody, 4);
    skin.Pair({At(-0.11f, 0.7f, 0.82f, 0.02f, 0.02f), At(-0.13f, 0.7f, 0.82f, 0.02f, 0.02f)},
              kDetail, 5);
    skin.Tube({On(0.72f, -0.64f, 0.02f, 0.02f), On(0.55f, -0.7f, 0.015f, 0.015f)}, kBody, 4);
    return skin.Build("Boar");
}

graphics::MeshRef FoxFigure() {
    SkinBuilder skin(OneBone());
    Legs(skin, 0.4f, 0.09f, 0.3f, 0.04f, kDetail);
    skin.Tube({On(0.5f, -0.42f, 0.06f, 0.06f), On(0.52f, -0.34f, 0.12f, 0.13f),
               On(0.52f, 0.2f, 0.13f, 0.14f), On(0.56f, 0.38f, 0.1f, 0.12f)},
              kBody, 8);
    // The white bib under the chest.
    skin.Tube({On(0.5f, 0.3f, 0.08f, 0.08f), On(0.46f, 0.42f, 0.06f, 0.06f)}, kDetail, 6);
    SnoutedHead(skin, 0.62f, 0.38f, 0.7f, 0.2f);
    // The thick brush, its tip white.
    Brush(skin, 0.54f, -0.4f, 0.26f, 0.5f, 0.11f, 0.75f);
    skin.Tube({On(0.29f, -0.89f, 0.08f, 0.08f), On(0.26f, -1.02f, 0.02f, 0.02f)}, kDetail, 7);
    return skin.Build("Fox");
}

graphics::MeshRef SheepFigure() {
    SkinBuilder skin(OneBone());
    // Thin dark legs under a round woolly body, a dark face.
    Legs(skin, 0.5f, 0.16f, 0.3f, 0.035f, kDetail, kDetail);
    skin.Tube(
        {On(0.7f, -0.62f, 0.2f, 0.2f), On(0.7f, -0.5f, 0.4f, 0.34f), On(0.72f, 0.0f, 0.46f, 0.38f),
         On(0.72f, 0.45f, 0.38f, 0.33f), On(0.74f, 0.6f, 0.18f, 0.18f)},
        kBody, 10);
    skin.Tube({On(0.86f, 0.55f, 0.1f, 0.11f), On(0.86f, 0.74f, 0.1f, 0.12f),
               On(0.78f, 0.9f, 0.06f, 0.07f)},
              kDetail, 7);
    skin.Tube({On(0.98f, 0.58f, 0.12f, 0.07f), On(0.98f, 0.72f, 0.1f, 0.06f)}, kBody,
              7);  // topknot
    skin.Pair({At(-0.08f, 0.92f, 0.68f, 0.03f, 0.02f), At(-0.2f, 0.88f, 0.66f, 0.02f, 0.01f)},
              kDetail, 4);
    return skin.Build("Sheep");
}

graphics::MeshRef FenceSection(Vec3 size) {
    const graphics::MeshRef cube = Primitives::Box(Vec3::One());
    MeshBatch fence;
    const float post = 0.16f;
    for (const float x : {-(size.x - post) / 2, (size.x - post) / 2})
        fence.Add(*cube, {x, 0, 0}, 0, {post, size.y, size.z}, kBody);
    for (const float y : {-0.3f, 0.05f, 0.38f})
        fence.Add(*cube, {0, y * size.y, 0}, 0, {size.x - post, 0.14f * size.y, size.z * 0.5f},
                  kBody);
    return fence.Build("FenceSection");
}

}  // namespace content
