// [SECTION] the layout: regions, animals, spawn points, hazards, the sheepfold, signposts
// [SECTION] the builders
#include "FreeWorld.h"

#include <string>

#include "CreatureLooks.h"
#include "FreeEnemies.h"
#include "MeshShape.h"
#include "Obstacle.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "combat/DamageAreaC.h"
#include "graphics/Primitives.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// [SECTION] the layout -------------------------------------------------------------------------

// Metres on the countryside's flat (its walls stand at +-100): the farm yard round the start,
// the jungle east of it in two bands, the lake in the south-west, the foot of the hills north.
struct Zone {
    const char* name;
    Vec3 center;
    Vec3 size;
};
constexpr float kZoneHeight = 12;
constexpr Zone kZones[] = {
    {"Farm Collider", {-2, 0, 13}, {96, kZoneHeight, 86}},
    {"Jungle Collider", {64, 0, 4}, {24, kZoneHeight, 160}},
    {"Jungle Collider2", {88, 0, 4}, {24, kZoneHeight, 160}},
    {"Water Collider", {-72, 0, -66}, {56, kZoneHeight, 68}},
    {"Hill Collider", {-25, 0, 80}, {150, kZoneHeight, 40}},
};

enum class Kind { Sheep, Boar, Wolf, Fox };

struct AnimalPlace {
    Kind kind;
    Vec3 at;
    float yaw;
};
struct Group {
    const char* name;
    std::initializer_list<AnimalPlace> animals;
};
// The farm's sheep graze by the house; boars root at the jungle's edge and deeper in; wolves
// roam below the hills; foxes hunt round the lake.
const Group kGroups[] = {
    {"farmAnimals",
     {{Kind::Sheep, {-30, 0, 44}, 20},
      {Kind::Sheep, {-26, 0, 47}, 160},
      {Kind::Sheep, {-22, 0, 42}, 250}}},
    {"jungleAnimals",
     {{Kind::Boar, {84, 0, 30}, 200},
      {Kind::Boar, {90, 0, -20}, 90},
      {Kind::Boar, {82, 0, -50}, 0}}},
    {"jungle2Animals", {{Kind::Boar, {60, 0, 20}, 270}, {Kind::Boar, {62, 0, -8}, 300}}},
    {"hillAnimals",
     {{Kind::Wolf, {-40, 0, 82}, 180},
      {Kind::Wolf, {-10, 0, 86}, 150},
      {Kind::Wolf, {20, 0, 80}, 210}}},
    {"waterAnimals", {{Kind::Fox, {-52, 0, -40}, 220}, {Kind::Fox, {-86, 0, -36}, 120}}},
};

// Where killed enemies come back: one near each region's animals, off the paths.
constexpr Vec3 kSpawnPoints[] = {{70, 0, 40}, {86, 0, -62}, {-30, 0, 88}, {-90, 0, -30}};

// Thorny scrub in the jungle and nettles below the hills: they sting once per step in.
struct Hazard {
    const char* name;
    Vec3 at;
    Vec3 size;
};
constexpr Hazard kHazards[] = {
    {"ThornPatch", {72, 0, -30}, {6, 2, 6}},
    {"NettlePatch", {8, 0, 70}, {8, 2, 5}},
};

// A ruined sheepfold in the hills' north-west corner: four dry-stone walls round an 8 m square
// and, in the middle of its south side, the old wooden hurdle that closed its gate. A wolf has
// made its den inside and cannot get out: it follows whoever passes along the inside of the
// walls. Stone stops its snaps; between the hurdle's bars they get through. The corner is as far
// from the farm as the flat goes, so that a horse riding off to the lake leaves the wolf's sight
// with the whole herd (the foal stays in the yard).
constexpr Vec3 kFold{-93, 0, 93};
constexpr float kFoldInside = 8;  // square
// Thin, as a ruin's slabs are: a wolf at the inside (the navigation mesh keeps it about a metre
// off) and a horse at the outside stand within the wolf's reach, 2 m.
constexpr float kFoldWall = 0.2f;
constexpr float kFoldWallHeight = 1.6f;  // over a horse's jump
constexpr float kHurdle = 4;             // wide: a kick through it keeps clear of the stone
constexpr float kHurdleHeight = 1.4f;    // as high as a rail fence, over a horse's jump
constexpr Vec3 kDen{-94, 0, 95.5f};

// Along the ride from the yard's north gate to the fold and on to the lake; the track west
// keeps below the hills' wolves.
struct Signpost {
    const char* name;
    Vec3 at;
    float yaw;  // the way its board points
};
constexpr Signpost kSignposts[] = {
    {"NorthGateSign", {2, 0, 58}, 270},
    {"HillTrackSign", {-90, 0, 59}, 0},
    {"SheepfoldSign", {-90, 0, 85.5f}, 0},
    {"LakeSign", {-85, 0, -28}, 180},
};

// [SECTION] the builders -----------------------------------------------------------------------

// The sheep only graze; every other animal of the countryside is an enemy.
EnemyKind EnemyOf(Kind kind) {
    switch (kind) {
        case Kind::Boar:
            return EnemyKind::Boar;
        case Kind::Fox:
            return EnemyKind::Fox;
        case Kind::Wolf:
        case Kind::Sheep:
            break;
    }
    return EnemyKind::Wolf;
}

void BuildZones(engine::Engine& engine) {
    GameObject& regions = engine.CreateObject("Regions");
    for (const Zone& zone : kZones) {
        GameObject& volume = AddChild(regions, zone.name);
        volume.transform().SetPosition(zone.center);
        AddBox(volume, {.size = zone.size, .center = {0, zone.size.y / 2, 0}, .trigger = true});
    }
}

void PlaceAnimal(GameObject& group, const AnimalPlace& place) {
    const engine::Quat facing = engine::Quat::Euler(0, place.yaw, 0);
    if (place.kind != Kind::Sheep) {
        group.engine().Instantiate(
            FreeEnemies::Template(EnemyOf(place.kind), FreeEnemies::LevelAt(place.at)), place.at,
            facing, &group.transform());
        return;
    }
    static const CreatureLook sheep = CreatureLook::Sheep();
    GameObject& animal = AddChild(group, "Sheep");
    animal.transform().SetPosition(place.at);
    animal.transform().SetRotation(facing);
    sheep.Attach(animal);
}

void BuildGroups(engine::Engine& engine) {
    for (const Group& group : kGroups) {
        GameObject& root = engine.CreateObject(group.name);
        for (const AnimalPlace& place : group.animals)
            PlaceAnimal(root, place);
    }
}

void BuildSpawnPoints(engine::Engine& engine, const WorldLook& look) {
    for (const Vec3 at : kSpawnPoints) {
        GameObject& point = engine.CreateObject("SpawnPoint");
        point.SetTag("SpawnPoint");
        point.transform().SetPosition(at);
        // A cairn, so that a player learns where the animals come back.
        AddShapeChild(point, "Cairn", {0, 0.3f, 0}, graphics::Primitives::Cone(0.5f, 0.6f, 6),
                      look.rock);
    }
}

void BuildHazards(engine::Engine& engine) {
    const graphics::MaterialRef thorns = PlainMaterial("Thorns", {0.36f, 0.30f, 0.16f, 1});
    for (const Hazard& hazard : kHazards) {
        GameObject& patch = engine.CreateObject(hazard.name);
        patch.transform().SetPosition(hazard.at);
        AddBox(patch, {.size = hazard.size, .center = {0, hazard.size.y / 2, 0}, .trigger = true});
        patch.AddComponent<combat::DamageAreaC>();
        AddShapeChild(patch, "Scrub", {0, 0.25f, 0},
                      graphics::Primitives::Box({hazard.size.x, 0.5f, hazard.size.z}), thorns);
    }
}

// The world's edge and the farm's buildings stop shots and block the enemies' sight: they are
// walls to free mode's fights (the levels' horse never shoots).
void TagWalls(engine::Engine& engine) {
    engine.ForEachObject([](GameObject& object) {
        const std::string& name = object.name();
        if (name == "WorldEdge" || name == "FarmHouse" || name == "FarmStable")
            object.SetTag("Wall");
    });
}

void BuildSheepfold(engine::Engine& engine, const WorldLook& look) {
    GameObject& fold = engine.CreateObject("Sheepfold");
    const auto place = [&](const engine::TemplateRef& kind, const char* name, Vec3 middle,
                           Vec3 size) -> GameObject& {
        GameObject& part = PlaceObstacle(engine, kind, name, kFold + middle, size);
        part.transform().SetParent(&fold.transform());
        return part;
    };
    const engine::TemplateRef stone = ObstacleTemplate(look.rock);
    constexpr float half = kFoldInside / 2, t = kFoldWall, h = kFoldWallHeight;
    constexpr float outer = half + t;
    const auto wall = [&](Vec3 middle, Vec3 size) {
        place(stone, "FoldWall", middle, size).SetTag("Wall");
    };
    // The north and south walls run the whole width, the west and east ones between them.
    wall({0, 0, half + t / 2}, {2 * outer, h, t});
    wall({-half - t / 2, 0, 0}, {t, h, kFoldInside});
    wall({half + t / 2, 0, 0}, {t, h, kFoldInside});
    constexpr float side = (2 * outer - kHurdle) / 2;  // each stone stretch beside the gate
    wall({-outer + side / 2, 0, -half - t / 2}, {side, h, t});
    wall({outer - side / 2, 0, -half - t / 2}, {side, h, t});
    // The hurdle is no wall: it holds the wolf in but not its snaps.
    place(ObstacleTemplate(PlainMaterial("HurdleWood", {0.52f, 0.40f, 0.26f, 1})), "FoldHurdle",
          {0, 0, -half - t / 2}, {kHurdle, kHurdleHeight, t});

    GameObject& den = AddChild(fold, "WolfDen");
    den.transform().SetPosition(kDen);
    AddShapeChild(den, "Mound", {0, 0.2f, 0}, graphics::Primitives::Cone(1.4f, 0.5f, 7), look.rock);
    engine.Instantiate(FreeEnemies::Template(EnemyKind::Wolf, FreeEnemies::LevelAt(kDen)),
                       kDen + Vec3{1.5f, 0, 0}, engine::Quat::Euler(0, 180, 0), &fold.transform());
}

void BuildSignposts(engine::Engine& engine) {
    const graphics::MaterialRef wood = PlainMaterial("SignWood", {0.55f, 0.42f, 0.28f, 1});
    for (const Signpost& sign : kSignposts) {
        GameObject& post = engine.CreateObject(sign.name);
        post.transform().SetPosition(sign.at);
        post.transform().SetRotation(engine::Quat::Euler(0, sign.yaw, 0));
        AddShapeChild(post, "Post", {0, 0.8f, 0}, graphics::Primitives::Cylinder(0.07f, 1.6f, 6),
                      wood);
        AddShapeChild(post, "Board", {0, 1.4f, 0.3f},
                      graphics::Primitives::Box({0.08f, 0.3f, 0.8f}), wood);
    }
}

}  // namespace

void BuildFreeWorld(SceneBuild& build, const WorldLook& look) {
    engine::Engine& engine = build.engine();
    TagWalls(engine);
    BuildZones(engine);
    BuildGroups(engine);
    BuildSpawnPoints(engine, look);
    BuildHazards(engine);
    BuildSheepfold(engine, look);
    BuildSignposts(engine);
}

}  // namespace content
