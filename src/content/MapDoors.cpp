#include "MapDoors.h"

#include <cmath>
#include <numbers>
#include <string>

#include "MeshShape.h"
#include "TriggerVolume.h"
#include "freemode/SpawnPlayerC.h"
#include "freemode/TeleporterC.h"
#include "graphics/Primitives.h"

namespace content {

namespace {

constexpr float kDoorRadius = 2.5f;

}  // namespace

engine::GameObject& MapDoors::PlaceStart(engine::Engine& engine, engine::Vec3 at, float yaw,
                                         const engine::TemplateRef& character) {
    engine::GameObject& start = engine.CreateObject("PlayerSpawn");
    start.transform().SetPosition(at);
    start.transform().SetEulerAngles({0, yaw, 0});
    start.AddComponentWith<freemode::SpawnPlayerC>(
        [&](freemode::SpawnPlayerC& s) { s.player = character; });
    return start;
}

engine::GameObject& MapDoors::PlaceArrival(engine::Engine& engine, std::string_view name,
                                           engine::Vec3 at, float yaw) {
    engine::GameObject& point = engine.CreateObject(std::string(name));
    point.transform().SetPosition(at);
    point.transform().SetEulerAngles({0, yaw, 0});
    return point;
}

engine::GameObject& MapDoors::PlaceTeleporter(engine::Engine& engine, const WorldLook& look,
                                              std::string_view name, engine::Vec3 at,
                                              std::string_view toMap, std::string_view arrival) {
    engine::GameObject& door = engine.CreateObject(std::string(name));
    door.transform().SetPosition(at);
    AddBox(
        door,
        {.size = {2 * kDoorRadius, 3, 2 * kDoorRadius}, .center = {0, 1.5f, 0}, .trigger = true});
    door.AddComponentWith<freemode::TeleporterC>([&](freemode::TeleporterC& t) {
        t.teleportToMap = std::string(toMap);
        t.spawnPointName = std::string(arrival);
    });
    AddShapeChild(door, "Glow", {0, 0.05f, 0},
                  graphics::Primitives::Cylinder(kDoorRadius, 0.1f, 24),
                  PlainMaterial("DoorGlow", {0.55f, 0.85f, 1.0f, 0.6f}));
    constexpr int kPosts = 6;
    for (int i = 0; i < kPosts; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPosts;
        AddShapeChild(door, "Post",
                      {kDoorRadius * std::cos(angle), 1, kDoorRadius * std::sin(angle)},
                      graphics::Primitives::Cylinder(0.12f, 2, 8), look.marker);
    }
    return door;
}

}  // namespace content
