#include "HuntLevels.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "CreatureLooks.h"
#include "MeshShape.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "WorldPaths.h"
#include "career/Target.h"
#include "career/cagepencheck.h"
#include "combat/EnemyChase.h"
#include "combat/Status.h"
#include "graphics/Primitives.h"
#include "physics/CharacterController.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// Each enemy stands more than twice its sight away from the next, so the horse meets them one
// at a time; the nearest one left is always the next along the way.
constexpr Vec3 kFourKills[] = {{2, 0, 9}, {-3, 0, 18}, {4, 0, 26}, {-2, 0, 34}};
constexpr Vec3 kTwoKills[] = {{0, 0, 10}, {-5, 0, 22}};
constexpr Vec3 kThreeKills[] = {{3, 0, 10}, {-3, 0, 21}, {3, 0, 32}};
// The pen lies north of the second enemy, so the horse comes to it from the south, through its
// gate, once both are down.
constexpr Vec3 kPenKills[] = {{0, 0, 8}, {7, 0, 13}};
constexpr Vec3 kPen{7, 0, 25};
constexpr float kPenSize = 4;

void PlaceEnemy(const LevelBuild& build, const CreatureLook& look, Vec3 spot) {
    GameObject& enemy = AddChild(build.level, "Enemy");
    enemy.SetTag("Enemy");
    enemy.transform().SetPosition(spot + Vec3{0, 0.05f, 0});
    // Facing the way the horse comes from.
    enemy.transform().SetEulerAngles({0, 180, 0});
    enemy.AddComponentWith<physics::CharacterController>([](physics::CharacterController& body) {
        body.SetRadius(0.5f);
        body.SetHeight(1.2f);
        body.SetCenter({0, 0.6f, 0});
    });
    enemy.AddComponentWith<combat::Status>([&](combat::Status& s) {
        s.maxHealth = HuntLevels::kEnemyHealth;
        s.health = HuntLevels::kEnemyHealth;
        s.atk = HuntLevels::kBite;
        s.deathBody = look.remains;
    });
    enemy.AddComponentWith<combat::EnemyChase>([&](combat::EnemyChase& c) {
        build.scene.Link(c, "target", c.target, WorldPaths::kHorse);
    });
    look.Attach(enemy);
}

void PlaceEnemies(const LevelBuild& build, std::span<const Vec3> spots,
                  const CreatureLook& look = CreatureLook::Wolf()) {
    for (const Vec3 spot : spots)
        PlaceEnemy(build, look, spot);
}

// The pen: a volume the horse walks into between four posts, and the gate, a sign on the grass
// two metres south of its open side.
void PlacePen(const LevelBuild& build) {
    GameObject& pen = AddChild(build.level, "cagepencheck");
    pen.transform().SetPosition(kPen);
    AddBox(pen, {.size = {kPenSize, 2, kPenSize}, .center = {0, 1, 0}, .trigger = true});
    pen.AddComponent<career::cagepencheck>();
    const graphics::MeshRef post = graphics::Primitives::Cylinder(0.15f, 1.4f, 8);
    const float corner = kPenSize / 2 + 0.2f;
    for (const float x : {-corner, corner}) {
        for (const float z : {-corner, corner})
            AddShapeChild(pen, "PenPost", {x, 0.7f, z}, post, build.look.rock);
    }
    // The level object stands at the world's origin: its children's local places are world ones.
    // The sign turns to face the horse wherever it is.
    AddShapeChild(build.level, "PenGate", kPen + Vec3{0, 0.05f, -kPenSize / 2 - 2},
                  graphics::Primitives::Box({1.2f, 0.1f, 0.6f}), build.look.marker)
        .AddComponentWith<career::Target>([&](career::Target& t) {
            build.scene.Link(t, "player", t.player, WorldPaths::kHorse);
        });
}

}  // namespace

void HuntLevels::BuildFourKillHunt(const LevelBuild& build) {
    PlaceEnemies(build, kFourKills);
}

void HuntLevels::BuildTwoKillHunt(const LevelBuild& build) {
    PlaceEnemies(build, kTwoKills, CreatureLook::Boar());
}

void HuntLevels::BuildThreeKillHunt(const LevelBuild& build) {
    PlaceEnemies(build, kThreeKills);
}

void HuntLevels::BuildPenLevel(const LevelBuild& build) {
    PlaceEnemies(build, kPenKills);
    PlacePen(build);
}

}  // namespace content
