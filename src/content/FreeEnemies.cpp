#include "FreeEnemies.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CreatureLooks.h"
#include "FreeShots.h"
#include "FreeStory.h"
#include "MeshShape.h"
#include "SceneWidgets.h"
#include "animation/Animation.h"
#include "combat/AiNavMesh.h"
#include "combat/RespawnMonsterC.h"
#include "combat/Status.h"
#include "combat/TimedSkill.h"
#include "engine/GameObject.h"
#include "freemode/AutoCalculateStatus.h"
#include "freemode/GainEXPC.h"
#include "kit/QuestCounter.h"
#include "nav/NavMeshAgent.h"
#include "physics/CharacterController.h"

namespace content {

namespace {

using engine::GameObject;
using engine::TemplateRef;
using engine::Vec3;

// The middle of the farm yard, where the horse starts.
constexpr Vec3 kFarm{-2, 0, 13};
constexpr float kMetresPerLevel = 20;

struct KindSettings {
    const char* name;
    CreatureLook (*look)();
    float radius, height;  // of its body
    float speed;
    freemode::StatusParam first, last;  // the stats at level 1 and at level 100
    int combo;                          // hits in a combo
    bool castsFire;
};

// A wolf is quick and bites hard; a boar is slow, tough and thick-skinned; a fox is frail and
// throws fire.
const KindSettings& SettingsOf(EnemyKind kind) {
    static const KindSettings wolf{
        "Wolf",
        CreatureLook::Wolf,
        0.5f,
        1.2f,
        5,
        {.atk = 10, .def = 2, .matk = 2, .mdef = 1, .maxHealth = 50, .maxMana = 0},
        {.atk = 220, .def = 60, .matk = 60, .mdef = 40, .maxHealth = 1500, .maxMana = 0},
        3,
        false};
    static const KindSettings boar{
        "Boar",
        CreatureLook::Boar,
        0.6f,
        1.1f,
        3.5f,
        {.atk = 8, .def = 4, .matk = 0, .mdef = 1, .maxHealth = 80, .maxMana = 0},
        {.atk = 180, .def = 90, .matk = 30, .mdef = 40, .maxHealth = 2200, .maxMana = 0},
        2,
        false};
    static const KindSettings fox{
        "Fox",
        CreatureLook::Fox,
        0.4f,
        0.9f,
        4.5f,
        {.atk = 6, .def = 1, .matk = 12, .mdef = 3, .maxHealth = 40, .maxMana = 50},
        {.atk = 120, .def = 40, .matk = 260, .mdef = 80, .maxHealth = 1200, .maxMana = 500},
        1,
        true};
    switch (kind) {
        case EnemyKind::Boar:
            return boar;
        case EnemyKind::Fox:
            return fox;
        case EnemyKind::Wolf:
            break;
    }
    return wolf;
}

void AddBody(GameObject& root, const KindSettings& kind) {
    root.AddComponentWith<physics::CharacterController>([&](physics::CharacterController& c) {
        c.SetRadius(kind.radius);
        c.SetHeight(kind.height);
        c.SetCenter({0, kind.height / 2, 0});
    });
    root.AddComponentWith<nav::NavMeshAgent>([&](nav::NavMeshAgent& agent) {
        agent.SetSpeed(kind.speed);
        agent.SetRadius(kind.radius);
        agent.SetHeight(kind.height);
    });
}

// Its clips (they time the hits; the figure's gait rig steps its legs at its pace) and
// its AI: it notices a character within 15 m, closes in, snaps in combos, flinches, wanders
// while it has no one to chase; a fox also throws fire from a distance.
// A fox's fire comes with a cast of its own, as long as the cast takes.
constexpr const char* kCast = "cast";

void AddFight(GameObject& root, const KindSettings& kind, GameObject& attackPoint) {
    std::vector<animation::AnimationClip> clips{
        {.name = "idle", .length = 2, .wrapMode = animation::WrapMode::Loop},
        {.name = "run", .length = 0.6f, .wrapMode = animation::WrapMode::Loop},
        {.name = "hurt", .length = 0.2f}};
    std::vector<animation::AnimationClip> hits;
    for (int i = 1; i <= kind.combo; ++i) {
        hits.push_back({.name = "snap" + std::to_string(i), .length = 0.4f});
        clips.push_back(hits.back());
    }
    if (kind.castsFire)
        clips.push_back({.name = kCast, .length = 0.6f});
    root.AddComponent<animation::Animation>(clips);
    root.AddComponentWith<combat::AiNavMesh>([&](combat::AiNavMesh& ai) {
        ai.speed = kind.speed;
        ai.idleAnimation = {.name = "idle"};
        ai.movingAnimation = {.name = "run"};
        ai.hurtAnimation = {.name = "hurt"};
        ai.attackAnimation = hits;
        ai.bulletPrefab = FreeShots::Snap();
        ai.attackPoint = engine::Handle<GameObject>(attackPoint);
        ai.patrolSetting = {
            .enable = true, .patrolSpeed = 1.5f, .idleDuration = 3, .moveDuration = 2};
    });
    if (kind.castsFire) {
        root.AddComponentWith<combat::TimedSkill>([](combat::TimedSkill& t) {
            t.skill = FreeShots::FoxFire();
            t.animation = kCast;
            t.range = 12;
            t.interval = 4;
        });
    }
}

// The template and its remains: the remains bring back the template they were left by, so the
// template is held by the table below and the remains only look it up.
TemplateRef MakeEnemy(EnemyKind which, int level) {
    const KindSettings& kind = SettingsOf(which);
    const CreatureLook look = kind.look();
    auto self = std::make_shared<std::weak_ptr<const engine::Template>>();
    const TemplateRef remains = engine::MakeTemplate(
        "EnemyRemains", [base = look.remains, self, level, which](GameObject& root) {
            base->build(root);
            root.AddComponentWith<combat::RespawnMonsterC>(
                [&](combat::RespawnMonsterC& r) { r.enemy = self->lock(); });
            // The horse learns from every fight it wins, more from a stronger enemy.
            root.AddComponentWith<freemode::GainEXPC>(
                [&](freemode::GainEXPC& g) { g.expGain = FreeEnemies::kExpPerLevel * level; });
            // A fallen enemy counts towards the quest asking for its kind.
            if (const int quest = FreeStory::KillQuestOf(which))
                root.AddComponentWith<kit::QuestCounter>([&](kit::QuestCounter& c) {
                    c.questId = quest;
                    c.countOnStart = true;
                });
        });
    TemplateRef enemy = engine::MakeTemplate(kind.name, [&kind, look, remains,
                                                         level](GameObject& root) {
        root.SetTag("Enemy");
        AddBody(root, kind);
        root.AddComponentWith<combat::Status>([&](combat::Status& s) {
            s.characterName = kind.name;
            s.level = level;
            s.deathBody = remains;
        });
        root.AddComponentWith<freemode::AutoCalculateStatus>([&](freemode::AutoCalculateStatus& a) {
            a.minStatus = kind.first;
            a.maxStatus = kind.last;
        });
        look.Attach(root);
        // Where its snaps and its fire leave from: at its mouth.
        GameObject& mouth = AddChild(root, "AttackPoint");
        mouth.transform().SetLocalPosition({0, kind.height * 0.6f, 0.6f});
        AddFight(root, kind, mouth);
    });
    *self = enemy;
    return enemy;
}

}  // namespace

int FreeEnemies::LevelAt(Vec3 place) {
    return 1 + static_cast<int>(engine::GroundDistance(place, kFarm) / kMetresPerLevel);
}

const TemplateRef& FreeEnemies::Template(EnemyKind kind, int level) {
    // Kept for the whole run: every fallen enemy's remains look its template up here.
    static std::map<std::pair<EnemyKind, int>, TemplateRef> made;
    TemplateRef& slot = made[{kind, level}];
    if (!slot)
        slot = MakeEnemy(kind, level);
    return slot;
}

}  // namespace content
