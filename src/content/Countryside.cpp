// [SECTION] the layout: the land, the farm, the jungle, the water
// [SECTION] the looks
// [SECTION] pieces: fenced outlines, jungle trees
// [SECTION] the ground and the hills
// [SECTION] the farm
// [SECTION] the jungle and the meadow's trees
// [SECTION] the water
#include "Countryside.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "CountryMeshes.h"
#include "CountryPieces.h"
#include "MeshShape.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "graphics/MeshFilter.h"
#include "graphics/MeshRenderer.h"
#include "graphics/Primitives.h"
#include "physics/BoxCollider.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using graphics::Primitives;

// [SECTION] the layout ------------------------------------------------------------------------

// Metres; the flat ground's top is y = 0. The levels play within about x -16..34, z -14..42:
// everything solid below keeps a few metres clear of that.
constexpr float kLand = 360;      // the ground's side
constexpr int kLandCells = 60;    // 6 m quads: low-poly hills
constexpr float kEdge = 100;      // the walls at the foot of the hills
constexpr float kHillsRise = 50;  // from the walls to the hills' full height
constexpr float kHillHeight = 16;

// The farm yard's fence, with three gates: west to the lake, north, east to the jungle.
constexpr float kYardWest = -50, kYardEast = 46, kYardSouth = -30, kYardNorth = 56;
constexpr float kGate = 10;  // wide
constexpr float kWestGateZ = -10, kNorthGateX = 0, kEastGateZ = 12;

constexpr Vec3 kHouse{-38, 0, 32};
constexpr Vec3 kHouseSize{7, 4, 9};
constexpr Vec3 kStable{-38, 0, 6};
constexpr Vec3 kStableSize{8, 3.5f, 12};
constexpr Vec3 kPen{-38, 0, -16};
constexpr Vec2 kPenSize{12, 10};
constexpr float kPenGate = 3;

// The jungle fills the land east of the yard to the wall, but for the path from the east gate.
constexpr float kJungleWest = 52, kJungleSouth = -76, kJungleNorth = 84;
constexpr float kJungleStep = 6;
constexpr float kJunglePathHalfWidth = 4;

constexpr Vec3 kLake = CountryLake::kCentre;
constexpr float kLakeRadius = CountryLake::kRadius;
constexpr float kShore = 5;
// Out of the lake to the west, through the hills.
constexpr std::array<Vec2, 4> kRiver{{{-68, -58}, {-95, -70}, {-130, -72}, {-180, -95}}};
constexpr float kRiverHalfWidth = 3.5f;

// [SECTION] the looks ---------------------------------------------------------------------------

struct CountryLook {
    graphics::MaterialRef grass;
    graphics::MaterialRef hillGrass = PlainMaterial("HillGrass", {0.42f, 0.58f, 0.26f, 1});
    graphics::MaterialRef jungleFloor = PlainMaterial("JungleFloor", {0.20f, 0.38f, 0.16f, 1});
    graphics::MaterialRef sand;
    graphics::MaterialRef water;
    graphics::MaterialRef dirt = PlainMaterial("Path", {0.62f, 0.50f, 0.34f, 1});
    graphics::MaterialRef fence;
    graphics::MaterialRef houseWall = PlainMaterial("HouseWall", {0.93f, 0.89f, 0.80f, 1});
    graphics::MaterialRef roof = PlainMaterial("Roof", {0.62f, 0.22f, 0.16f, 1});
    graphics::MaterialRef stableWall = PlainMaterial("StableWall", {0.66f, 0.20f, 0.14f, 1});
    graphics::MaterialRef stableRoof = PlainMaterial("StableRoof", {0.36f, 0.34f, 0.32f, 1});
    graphics::MaterialRef trim = PlainMaterial("Trim", {0.97f, 0.97f, 0.95f, 1});
    graphics::MaterialRef door = PlainMaterial("Door", {0.30f, 0.20f, 0.12f, 1});
    graphics::MaterialRef window = PlainMaterial("Window", {0.55f, 0.75f, 0.90f, 1});
    graphics::MaterialRef bark;
    graphics::MaterialRef leaves;
    graphics::MaterialRef jungleBark = PlainMaterial("JungleBark", {0.33f, 0.28f, 0.20f, 1});
    graphics::MaterialRef jungleLeaves = PlainMaterial("JungleLeaves", {0.10f, 0.36f, 0.18f, 1});
    graphics::MaterialRef hay;
    graphics::MaterialRef rock;
};

// A repeatable scatter: the world looks the same on every build, and the game's own random
// numbers (seeded for the scripts) are left alone.
float Scatter(int i, int salt) {
    std::uint32_t h =
        static_cast<std::uint32_t>(i) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h % 10000u) / 10000.0f;  // 0..1
}

float DistanceToRiver(Vec2 p) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < kRiver.size(); ++i)
        best = std::min(best, engine::DistanceToSegment(p, kRiver[i], kRiver[i + 1]));
    return best;
}

// [SECTION] pieces ----------------------------------------------------------------------------

// A fence along a closed outline of corners, leaving a gap of `gates[i].y` metres centred
// `gates[i].x` metres along side i (none where the width is 0).
void AddFencedOutline(GameObject& parent, MeshBatch& look, const CountryShapes& shapes,
                      std::span<const Vec2> corners, std::span<const Vec2> gates) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        const Vec2 gate = i < gates.size() ? gates[i] : Vec2{};
        if (gate.y <= 0) {
            AddFenceRun(parent, look, shapes, a, b);
            continue;
        }
        const Vec2 dir = (b - a) * (1 / (b - a).Length());
        AddFenceRun(parent, look, shapes, a, a + dir * (gate.x - gate.y / 2));
        AddFenceRun(parent, look, shapes, a + dir * (gate.x + gate.y / 2), b);
    }
}

// A jungle tree: tall and thin, with two flat, wide crowns of dark leaves.
void AddJungleTree(MeshBatch& batch, const CountryShapes& shapes, Vec3 at, float size) {
    batch.Add(*shapes.trunk, at + Vec3{0, 4.5f * size, 0}, 0, Vec3{0.45f, 9, 0.45f} * size, 0);
    batch.Add(*shapes.frond, at + Vec3{0, 9.2f * size, 0}, at.z * 11, Vec3{3.4f, 1.4f, 3.4f} * size,
              1);
    batch.Add(*shapes.frond, at + Vec3{0, 7.0f * size, 0}, at.x * 13, Vec3{2.6f, 1.2f, 2.6f} * size,
              1);
}

// [SECTION] the ground and the hills ----------------------------------------------------------

enum Region { kGrassRegion, kHillRegion, kJungleRegion, kSandRegion, kRegions };

// 0 on the walkable flat, rising past the walls to rolling hills, with the river's valley cut
// through them.
float LandHeight(float x, float z) {
    const float out = std::max(std::fabs(x), std::fabs(z)) - kEdge;
    if (out <= 0)
        return 0;
    const float t = std::min(out / kHillsRise, 1.0f);
    const float rise = t * t * (3 - 2 * t);
    const float roll =
        0.7f + 0.2f * std::sin(x * 0.05f) * std::cos(z * 0.043f) + 0.1f * std::sin((x + z) * 0.11f);
    const float valley = std::clamp((DistanceToRiver({x, z}) - 6) / 14, 0.f, 1.f);
    return kHillHeight * rise * roll * valley;
}

int LandRegion(float x, float z) {
    const Vec2 p{x, z};
    if ((p - Vec2{kLake.x, kLake.z}).Length() < kLakeRadius + kShore ||
        DistanceToRiver(p) < kRiverHalfWidth + 2.5f)
        return kSandRegion;
    if (LandHeight(x, z) > 0.6f)
        return kHillRegion;
    if (x > kJungleWest - 4 && z > kJungleSouth - 4 && z < kJungleNorth + 4)
        return kJungleRegion;
    return kGrassRegion;
}

// The scene's ground keeps its name, its navigation surface and its place (its top at y = 0);
// it grows to the whole land and shows the hills. It is reshaped once the whole scene exists.
void ShapeTheGround(SceneBuild& build, const CountryLook& look) {
    build.Then<GameObject>("the countryside", "ground", "/Ground", [look](GameObject& ground) {
        if (auto* box = ground.GetComponent<physics::BoxCollider>()) {
            const Vec3 size = box->size();
            box->SetSize({kLand, size.y, kLand});
        }
        // The ground's object sits at its box's centre: lift the heights to its top.
        const float top = -ground.transform().position().y;
        const graphics::MeshRef land = HeightField(
            {kLand, kLandCells, [top](float x, float z) { return LandHeight(x, z) + top; },
             LandRegion, kRegions});
        if (auto* filter = ground.GetComponent<graphics::MeshFilter>())
            filter->mesh = land;
        if (auto* renderer = ground.GetComponent<graphics::MeshRenderer>())
            renderer->materials = {look.grass, look.hillGrass, look.jungleFloor, look.sand};
    });
}

// Walls along the foot of the hills, so that the horse stays where the ground is flat.
void AddWorldEdge(GameObject& root) {
    constexpr float kHigh = 6, kThick = 1;
    constexpr float kSpan = 2 * kEdge + 2 * kThick;
    AddSolid(root, "WorldEdge", {0, kHigh / 2, kEdge + kThick / 2}, {kSpan, kHigh, kThick});
    AddSolid(root, "WorldEdge", {0, kHigh / 2, -kEdge - kThick / 2}, {kSpan, kHigh, kThick});
    AddSolid(root, "WorldEdge", {kEdge + kThick / 2, kHigh / 2, 0}, {kThick, kHigh, kSpan});
    AddSolid(root, "WorldEdge", {-kEdge - kThick / 2, kHigh / 2, 0}, {kThick, kHigh, kSpan});
}

// Low rocky mounds on the hills, beyond the walls: only for the eye.
void AddHillMounds(GameObject& root, const CountryLook& look) {
    const graphics::MeshRef mound = Primitives::Cone(1, 1, 6);
    MeshBatch batch;
    for (int i = 0; i < 28; ++i) {
        const float angle = 2 * engine::kPi * (static_cast<float>(i) + Scatter(i, 1)) / 28;
        const float reach = kEdge + 14 + 30 * Scatter(i, 2);
        const float x = std::clamp(std::cos(angle) * reach * 1.4f, -kLand / 2, kLand / 2);
        const float z = std::clamp(std::sin(angle) * reach * 1.4f, -kLand / 2, kLand / 2);
        if (std::max(std::fabs(x), std::fabs(z)) < kEdge + 10 || DistanceToRiver({x, z}) < 14)
            continue;
        const float radius = 6 + 8 * Scatter(i, 3);
        const float height = 4 + 6 * Scatter(i, 4);
        batch.Add(*mound, {x, LandHeight(x, z) + height / 2 - 1, z}, 40 * Scatter(i, 5),
                  {radius, height, radius});
    }
    AddBatch(root, "HillMounds", batch, {look.rock});
}

// [SECTION] the farm ----------------------------------------------------------------------------

// A building's walls (solid) and its gable roof, ridge along z, overhanging by `eaves`.
GameObject& AddBuilding(GameObject& farm, std::string name, Vec3 at, Vec3 size,
                        const graphics::MaterialRef& walls, const graphics::MaterialRef& roof,
                        float roofHeight, Vec2 eaves) {
    GameObject& building = AddChild(farm, std::move(name));
    building.transform().SetPosition(at);
    AddShapeChild(building, "Walls", {0, size.y / 2, 0}, Primitives::Box(size), walls);
    AddShapeChild(building, "Roof", {0, size.y + roofHeight / 2, 0},
                  GableRoof({size.x + eaves.x, roofHeight, size.z + eaves.y}), roof);
    AddBox(building, {.size = size, .center = {0, size.y / 2, 0}});
    return building;
}

// The farmhouse, its front door towards the yard (east).
void AddHouse(GameObject& farm, const CountryLook& look) {
    const Vec3 s = kHouseSize;
    GameObject& house =
        AddBuilding(farm, "FarmHouse", kHouse, s, look.houseWall, look.roof, 2.8f, {1, 1});
    AddShapeChild(house, "Chimney", {-1.5f, s.y + 2.2f, 2.5f}, Primitives::Box({0.8f, 2, 0.8f}),
                  look.rock);
    AddShapeChild(house, "FrontDoor", {s.x / 2 + 0.05f, 1.1f, 0},
                  Primitives::Box({0.1f, 2.2f, 1.2f}), look.door);
    const graphics::MeshRef pane = Primitives::Box({0.1f, 1, 1.2f});
    for (const float z : {-2.8f, 2.8f})
        AddShapeChild(house, "Window", {s.x / 2 + 0.05f, 2.2f, z}, pane, look.window);
}

// The stable: red walls, a grey roof, a wide dark doorway with white trim towards the yard, and
// hay bales by the door.
void AddStable(GameObject& farm, const CountryLook& look, const CountryShapes& shapes) {
    const Vec3 s = kStableSize;
    GameObject& stable = AddBuilding(farm, "FarmStable", kStable, s, look.stableWall,
                                     look.stableRoof, 2.5f, {1, 0.6f});
    AddShapeChild(stable, "Doorway", {s.x / 2 + 0.05f, 1.3f, 0}, Primitives::Box({0.1f, 2.6f, 3}),
                  look.door);
    const graphics::MeshRef trimPost = Primitives::Box({0.14f, 2.8f, 0.2f});
    for (const float z : {-1.6f, 1.6f})
        AddShapeChild(stable, "DoorTrim", {s.x / 2 + 0.08f, 1.4f, z}, trimPost, look.trim);
    AddShapeChild(stable, "DoorTrim", {s.x / 2 + 0.08f, 2.8f, 0},
                  Primitives::Box({0.14f, 0.2f, 3.4f}), look.trim);
    for (const float z : {-4.0f, 4.2f}) {
        GameObject& bale =
            AddShapeChild(stable, "HayBale", {s.x / 2 + 1.4f, 0.7f, z}, shapes.bale, look.hay);
        bale.transform().SetLocalEulerAngles({90, 0, 0});
    }
    AddSolid(stable, "HayBales", kStable + Vec3{s.x / 2 + 1.4f, 0.7f, 0.1f}, {1.4f, 1.4f, 10});
}

// The pen beside the stable: a rail fence with its gate towards the yard, a trough and hay.
void AddPen(GameObject& farm, const CountryLook& look, const CountryShapes& shapes) {
    GameObject& pen = AddChild(farm, "FarmPen");
    const float w = kPenSize.x / 2, d = kPenSize.y / 2;
    const std::array<Vec2, 4> corners{{{kPen.x - w, kPen.z - d},
                                       {kPen.x + w, kPen.z - d},
                                       {kPen.x + w, kPen.z + d},
                                       {kPen.x - w, kPen.z + d}}};
    const std::array<Vec2, 4> gates{{{}, {d, kPenGate}, {}, {}}};
    MeshBatch rails;
    AddFencedOutline(pen, rails, shapes, corners, gates);
    AddBatch(pen, "PenFence", rails, {look.fence});
    AddShapeChild(pen, "Trough", kPen + Vec3{-2, 0.35f, 2.5f}, Primitives::Box({3, 0.7f, 0.9f}),
                  look.bark);
    AddShapeChild(pen, "TroughWater", kPen + Vec3{-2, 0.72f, 2.5f},
                  Primitives::Box({2.6f, 0.05f, 0.6f}), look.water);
    GameObject& bale =
        AddShapeChild(pen, "HayBale", kPen + Vec3{1.5f, 0.7f, -2}, shapes.bale, look.hay);
    bale.transform().SetLocalEulerAngles({0, 0, 90});
}

// The yard's fence, with its gates.
void AddYardFence(GameObject& farm, const CountryLook& look, const CountryShapes& shapes) {
    GameObject& fence = AddChild(farm, "FarmFence");
    const std::array<Vec2, 4> corners{{{kYardWest, kYardSouth},
                                       {kYardWest, kYardNorth},
                                       {kYardEast, kYardNorth},
                                       {kYardEast, kYardSouth}}};
    const std::array<Vec2, 4> gates{{{kWestGateZ - kYardSouth, kGate},
                                     {kNorthGateX - kYardWest, kGate},
                                     {kYardNorth - kEastGateZ, kGate},
                                     {}}};
    MeshBatch rails;
    AddFencedOutline(fence, rails, shapes, corners, gates);
    AddBatch(fence, "Rails", rails, {look.fence});
}

// Trodden paths, drawn on the grass: from the yard's crossing to the buildings and the gates,
// on to the lake and into the jungle.
void AddPaths(GameObject& farm, const CountryLook& look, const CountryShapes& shapes) {
    constexpr Vec2 kCrossing{-22, 8};
    struct Way {
        Vec2 from, to;
        float width;
    };
    const std::array<Way, 9> ways{{
        {kCrossing, {kHouse.x + kHouseSize.x / 2, kHouse.z}, 2.5f},
        {kCrossing, {kStable.x + kStableSize.x / 2, kStable.z}, 3.5f},
        {kCrossing, {kPen.x + kPenSize.x / 2, kPen.z}, 2.5f},
        {kCrossing, {kYardWest, kWestGateZ}, 3},
        {{kYardWest, kWestGateZ}, {kLake.x + 6, kLake.z + kLakeRadius + 2}, 3},
        {kCrossing, {kNorthGateX, 30}, 3},
        {{kNorthGateX, 30}, {kNorthGateX, kEdge}, 3},
        {{kNorthGateX, 30}, {kYardEast, kEastGateZ}, 3},
        {{kYardEast, kEastGateZ}, {kEdge, kEastGateZ}, 3},
    }};
    MeshBatch strips;
    for (const Way& way : ways)
        AddStrip(strips, shapes, way.from, way.to, way.width, 0.04f);
    AddBatch(farm, "FarmPaths", strips, {look.dirt});
}

// Trees in the yard's corners, off the play area, each trunk solid.
void AddYardTrees(GameObject& farm, const CountryLook& look, const CountryShapes& shapes) {
    constexpr std::array<Vec2, 14> kSpots{{{-44, 46},
                                           {-26, 50},
                                           {-12, 50},
                                           {14, 50},
                                           {28, 51},
                                           {41, 45},
                                           {41, 30},
                                           {41, -20},
                                           {26, -25},
                                           {8, -26},
                                           {-8, -25},
                                           {-24, -26},
                                           {-46, 18},
                                           {-28, 42}}};
    GameObject& trees = AddChild(farm, "YardTrees");
    MeshBatch batch;
    for (std::size_t i = 0; i < kSpots.size(); ++i) {
        const Vec2 p = kSpots[i];
        AddFarmTree(batch, shapes, {p.x, 0, p.y}, 0.9f + 0.4f * Scatter(static_cast<int>(i), 7));
        AddSolid(trees, "TreeTrunk", {p.x, 1.5f, p.y}, {0.7f, 3, 0.7f});
    }
    AddBatch(trees, "Trees", batch, {look.bark, look.leaves});
}

void AddFarm(GameObject& root, const CountryLook& look, const CountryShapes& shapes) {
    GameObject& farm = AddChild(root, "Farm");
    AddHouse(farm, look);
    AddStable(farm, look, shapes);
    AddPen(farm, look, shapes);
    AddYardFence(farm, look, shapes);
    AddPaths(farm, look, shapes);
    AddYardTrees(farm, look, shapes);
}

// [SECTION] the jungle and the meadow's trees -------------------------------------------------

// Dense rows of tall trees, each a little off its grid point; the path from the east gate runs
// through a clearing.
void AddJungle(GameObject& root, const CountryLook& look, const CountryShapes& shapes) {
    GameObject& jungle = AddChild(root, "Jungle");
    MeshBatch batch;
    int i = 0;
    for (float x = kJungleWest; x < kEdge - 2; x += kJungleStep) {
        for (float z = kJungleSouth; z <= kJungleNorth; z += kJungleStep, ++i) {
            const Vec3 at{x + (Scatter(i, 11) - 0.5f) * 3.5f, 0,
                          z + (Scatter(i, 12) - 0.5f) * 3.5f};
            if (std::fabs(at.z - kEastGateZ) < kJunglePathHalfWidth + 1 || at.x > kEdge - 1.5f)
                continue;
            AddJungleTree(batch, shapes, at, 0.85f + 0.35f * Scatter(i, 13));
            AddSolid(jungle, "TreeTrunk", at + Vec3{0, 2, 0}, {0.5f, 4, 0.5f});
        }
    }
    AddBatch(jungle, "Trees", batch, {look.jungleBark, look.jungleLeaves});
}

bool OnOpenMeadow(Vec2 p) {
    const bool inYard =
        p.x > kYardWest - 4 && p.x < kYardEast + 4 && p.y > kYardSouth - 4 && p.y < kYardNorth + 4;
    const bool inJungle = p.x > kJungleWest - 6;
    const bool byWater =
        (p - Vec2{kLake.x, kLake.z}).Length() < kLakeRadius + kShore + 4 || DistanceToRiver(p) < 10;
    const bool onPath = std::fabs(p.x - kNorthGateX) < 4 || std::fabs(p.y - kEastGateZ) < 4;
    return !inYard && !inJungle && !byWater && !onPath;
}

// Broadleaf trees scattered over the meadow between the yard and the walls.
void AddMeadowTrees(GameObject& root, const CountryLook& look, const CountryShapes& shapes) {
    GameObject& trees = AddChild(root, "MeadowTrees");
    MeshBatch batch;
    for (int i = 0; i < 90; ++i) {
        const Vec2 p{(Scatter(i, 21) * 2 - 1) * (kEdge - 4),
                     (Scatter(i, 22) * 2 - 1) * (kEdge - 4)};
        if (!OnOpenMeadow(p))
            continue;
        AddFarmTree(batch, shapes, {p.x, 0, p.y}, 0.9f + 0.6f * Scatter(i, 23));
        AddSolid(trees, "TreeTrunk", {p.x, 1.5f, p.y}, {0.7f, 3, 0.7f});
    }
    AddBatch(trees, "Trees", batch, {look.bark, look.leaves});
}

// [SECTION] the water -------------------------------------------------------------------------

// The lake and its river lie on the ground: the horse wades through them on the ground's
// collider, hooves under the surface.
void AddWater(GameObject& root, const CountryLook& look, const CountryShapes& shapes) {
    GameObject& water = AddChild(root, "Water");
    constexpr float kDepth = 0.08f;
    AddShapeChild(water, "BigLake", kLake + Vec3{0, CountryLake::kSurface - kDepth / 2, 0},
                  Primitives::Cylinder(kLakeRadius, kDepth, 18), look.water);
    MeshBatch river;
    // A little under the lake's surface, so that the lake shows where they meet.
    for (std::size_t i = 0; i + 1 < kRiver.size(); ++i)
        AddStrip(river, shapes, kRiver[i], kRiver[i + 1], 2 * kRiverHalfWidth, 0.09f);
    AddBatch(water, "River", river, {look.water});
}

}  // namespace

void BuildCountryside(SceneBuild& build, const WorldLook& world) {
    engine::Engine& engine = build.engine();
    CountryLook look;
    look.grass = world.grass;
    look.hay = world.hay;
    look.rock = world.rock;
    look.sand = world.sand;
    look.water = world.water;
    look.fence = world.wood;
    look.bark = world.bark;
    look.leaves = world.leaves;
    const CountryShapes shapes;
    ShapeTheGround(build, look);
    GameObject& root = engine.CreateObject("Countryside");
    AddWorldEdge(root);
    AddHillMounds(root, look);
    AddFarm(root, look, shapes);
    AddJungle(root, look, shapes);
    AddMeadowTrees(root, look, shapes);
    AddWater(root, look, shapes);
}

}  // namespace content
