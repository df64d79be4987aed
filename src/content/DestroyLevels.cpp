#include "DestroyLevels.h"

#include <array>
#include <memory>
#include <string_view>

#include "CreatureFigures.h"
#include "MeshShape.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "WorldLook.h"
#include "career/TriangleExplosion.h"
#include "career/reposition.h"
#include "graphics/Primitives.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// Not "DestObj": what destroys those bodies on touch would take the prop before it shatters.
constexpr const char* kPropTag = "Breakable";
constexpr int kProps = 10;
// The trigger reaches past the prop's own size, so the horse breaks it as it runs up (a walk
// that stops 2 m from the prop's centre still touches it).
constexpr Vec3 kReach{3.4f, 2, 3.4f};
// West of level 5's start, off the way along its props.
constexpr Vec3 kFarmGate{-8, 0.6f, 2};

// The props wind from side to side of a row; the last stands on from the ninth, a little to the
// side the horse comes from, so that a horse that has broken the ninth runs straight on into it.
struct Row {
    Vec3 first;   // the first prop; the others follow, alternating sides
    Vec3 along;   // from one prop to the one after next
    Vec3 across;  // from one side of the row to the other
    Vec3 last;    // from the ninth prop to the tenth
};

// A box whose upper half of triangles is a second sub-mesh: the lid in a colour of its own.
graphics::MeshRef TwoToneCrate() {
    const graphics::MeshRef box = graphics::Primitives::Box({1.1f, 1.1f, 1.1f});
    auto crate = std::make_shared<graphics::Mesh>("TwoToneCrate");
    crate->SetVertices(box->vertices());
    crate->SetNormals(box->normals());
    crate->SetUV(box->uv());
    const auto& all = box->GetTriangles(0);
    const std::size_t half = all.size() / 6 * 3;
    crate->SetTriangles({all.begin(), all.begin() + static_cast<std::ptrdiff_t>(half)}, 0);
    crate->SetTriangles({all.begin() + static_cast<std::ptrdiff_t>(half), all.end()}, 1);
    return crate;
}

struct PropLook {
    graphics::MeshRef mesh;
    std::vector<graphics::MaterialRef> materials;
    Vec3 scale;
    float lift;  // of the mesh's centre above the ground
};

PropLook LookFor(int level) {
    switch (level) {
        case 5:
            return {FenceSection({2.0f, 1.2f, 0.25f}),
                    {PlainMaterial("Fence", {0.75f, 0.6f, 0.4f, 1})},
                    {1, 1, 1},
                    0.6f};
        case 8:
            return {TwoToneCrate(),
                    {PlainMaterial("CrateSide", {0.6f, 0.45f, 0.25f, 1}),
                     PlainMaterial("CrateLid", {0.3f, 0.5f, 0.25f, 1})},
                    {1, 1, 1},
                    0.55f};
        default:
            // Boxes of a 1 m mesh, grown on the object: their pieces are 1 m ones.
            return {graphics::Primitives::Box({1, 1, 1}),
                    {PlainMaterial("Box", {0.8f, 0.55f, 0.3f, 1})},
                    {1.2f, 1.2f, 1.2f},
                    0.6f};
    }
}

Row RowFor(int level) {
    switch (level) {
        case 6:  // the horse faces east here
            return {{4, 0, 2.5f}, {6, 0, 0}, {0, 0, -5}, {3.5f, 0, -1}};
        case 8:
            return {{-3, 0, 4}, {0, 0, 6.4f}, {6, 0, 0}, {1, 0, 3.5f}};
        default:
            return {{-2.5f, 0, 4}, {0, 0, 6}, {5, 0, 0}, {1, 0, 3.5f}};
    }
}

void AddProp(GameObject& level, Vec3 groundPoint, const PropLook& look) {
    GameObject& prop = AddChild(level, "TriangleExplosion");
    prop.SetTag(kPropTag);
    prop.transform().SetPosition(groundPoint + Vec3{0, look.lift * look.scale.y, 0});
    prop.transform().SetLocalScale(look.scale);
    AddMeshShape(prop, look.mesh, look.materials);
    AddBox(prop,
           {.size = {kReach.x / look.scale.x, kReach.y / look.scale.y, kReach.z / look.scale.z},
            .trigger = true});
    prop.AddComponent<career::TriangleExplosion>();
}

}  // namespace

void BuildBreakableProps(const LevelBuild& build) {
    const PropLook look = LookFor(build.index);
    const Row row = RowFor(build.index);
    // In walking order: each prop is reached from the one before without passing another.
    Vec3 place;
    for (int i = 0; i < kProps - 1; ++i) {
        const float step = static_cast<float>(i) / 2;
        const Vec3 side = i % 2 == 0 ? Vec3{} : row.across;
        place = row.first + row.along * step + side;
        AddProp(build.level, place, look);
    }
    AddProp(build.level, place + row.last, look);
    // On the farm of level 5 a gate beside the start slides open as the level begins.
    if (build.index == career::reposition::kLevel) {
        AddShapeChild(build.level, "reposition", kFarmGate,
                      graphics::Primitives::Box({0.2f, 1.2f, 2.0f}), look.materials.front())
            .AddComponent<career::reposition>();
    }
}

}  // namespace content
