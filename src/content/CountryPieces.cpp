#include "CountryPieces.h"

#include <algorithm>
#include <cmath>

#include "MeshShape.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "graphics/Primitives.h"

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using graphics::Primitives;

CountryShapes::CountryShapes()
    : cube(Primitives::Box(Vec3::One())),
      trunk(Primitives::Cylinder(0.5f, 1, 6)),
      crown(Primitives::Sphere(1, 6)),
      frond(Primitives::Cone(1, 1, 7)),
      bale(Primitives::Cylinder(0.7f, 1.2f, 8)) {}

GameObject& AddSolid(GameObject& parent, std::string name, Vec3 center, Vec3 size, float yaw) {
    GameObject& solid = AddChild(parent, std::move(name));
    solid.transform().SetPosition(center);
    solid.transform().SetEulerAngles({0, yaw, 0});
    AddBox(solid, {.size = size});
    return solid;
}

void AddFenceRun(GameObject& parent, MeshBatch& look, const CountryShapes& shapes, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float length = d.Length();
    if (length <= 0)
        return;
    const float yaw = engine::SegmentYaw(a, b);
    const int posts = std::max(1, static_cast<int>(std::ceil(length / 2.5f)));
    for (int i = 0; i <= posts; ++i) {
        const Vec2 p = a + d * (static_cast<float>(i) / static_cast<float>(posts));
        look.Add(*shapes.cube, {p.x, 0.65f, p.y}, yaw, {0.2f, 1.3f, 0.2f});
    }
    const Vec2 mid = a + d * 0.5f;
    for (const float y : {0.55f, 1.05f})
        look.Add(*shapes.cube, {mid.x, y, mid.y}, yaw, {0.08f, 0.14f, length});
    AddSolid(parent, "FenceRail", {mid.x, 0.7f, mid.y}, {0.3f, 1.4f, length}, yaw);
}

void AddStrip(MeshBatch& batch, const CountryShapes& shapes, Vec2 a, Vec2 b, float width,
              float top) {
    const Vec2 mid = a + (b - a) * 0.5f;
    batch.Add(*shapes.cube, {mid.x, top / 2, mid.y}, engine::SegmentYaw(a, b),
              {width, top, (b - a).Length() + width});
}

void AddFarmTree(MeshBatch& batch, const CountryShapes& shapes, Vec3 at, float size) {
    batch.Add(*shapes.trunk, at + Vec3{0, 1.4f * size, 0}, 0, Vec3{0.6f, 2.8f, 0.6f} * size, 0);
    batch.Add(*shapes.crown, at + Vec3{0, 3.8f * size, 0}, at.x * 7, Vec3{2.2f, 1.9f, 2.2f} * size,
              1);
}

GameObject& AddBatch(GameObject& parent, std::string name, const MeshBatch& batch,
                     std::vector<graphics::MaterialRef> materials) {
    GameObject& object = AddChild(parent, name);
    AddMeshShape(object, batch.Build(std::move(name)), std::move(materials));
    return object;
}

}  // namespace content
