#include "FerryRaft.h"

#include <cmath>

#include "CountryMeshes.h"
#include "CountryPieces.h"
#include "Countryside.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "animation/Animation.h"
#include "extras/UpDownObjectC.h"
#include "kit/Mount.h"
#include "kit/MountLegacyC.h"
#include "physics/CharacterController.h"

namespace content {

namespace {

using animation::WrapMode;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kWidth = 3.2f, kLength = 4.4f;
// How far inside the lake's rim the raft lies, and where the farm's track meets the lake.
constexpr float kOffShore = 3;
constexpr Vec2 kTrackEnd{-62, -36};

Vec2 TowardsTrack() {
    const Vec2 centre{CountryLake::kCentre.x, CountryLake::kCentre.z};
    const Vec2 d = kTrackEnd - centre;
    return d * (1 / d.Length());
}

// Planks across two beams, a low rail along both long sides and a punt pole at a back corner:
// wood (sub-mesh 0) and dark wood (1), merged.
MeshBatch DeckLook(const CountryShapes& shapes) {
    constexpr float kTop = FerryRaft::kDeckTop;
    constexpr float kPlank = 0.12f;
    MeshBatch deck;
    for (float x = -kWidth / 2 + 0.23f; x < kWidth / 2; x += 0.46f)
        deck.Add(*shapes.cube, {x, kTop - kPlank / 2, 0}, 0, {0.42f, kPlank, kLength});
    for (const float z : {-kLength / 2 + 0.5f, kLength / 2 - 0.5f})
        deck.Add(*shapes.cube, {0, kTop - kPlank - 0.08f, z}, 0, {kWidth + 0.2f, 0.16f, 0.3f}, 1);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kWidth / 2 - 0.08f);
        for (const float z : {-kLength / 2 + 0.1f, 0.0f, kLength / 2 - 0.1f})
            deck.Add(*shapes.cube, {x, kTop + 0.25f, z}, 0, {0.1f, 0.5f, 0.1f}, 1);
        deck.Add(*shapes.cube, {x, kTop + 0.48f, 0}, 0, {0.08f, 0.08f, kLength}, 0);
    }
    deck.Add(*shapes.trunk, {kWidth / 2 - 0.3f, kTop + 1.5f, -kLength / 2 + 0.3f}, 0,
             {0.1f, 3, 0.1f}, 1);
    return deck;
}

}  // namespace

Vec3 FerryRaft::Berth() {
    const Vec2 at = Vec2{CountryLake::kCentre.x, CountryLake::kCentre.z} +
                    TowardsTrack() * (CountryLake::kRadius - kOffShore);
    return {at.x, 0, at.y};
}

float FerryRaft::BerthYaw() {
    const Vec2 out = TowardsTrack() * -1;
    return std::atan2(out.x, out.y) * 180 / engine::kPi;
}

GameObject& BuildFerryRaft(SceneBuild& build, const WorldLook& look) {
    engine::Engine& engine = build.engine();
    GameObject& raft = engine.CreateObject("FerryRaft");
    raft.SetTag("Mount");
    raft.transform().SetPosition(FerryRaft::Berth());
    raft.transform().SetEulerAngles({0, FerryRaft::BerthYaw(), 0});
    // Wide and low: it keeps off the shore's trees by its own breadth.
    raft.AddComponentWith<physics::CharacterController>([](physics::CharacterController& c) {
        c.SetRadius(kWidth / 2);
        c.SetHeight(kWidth);
        c.SetCenter({0, kWidth / 2, 0});
    });
    AddBox(raft, {.size = {kWidth + 3, 3, kLength + 3}, .center = {0, 1.5f, 0}, .trigger = true});
    raft.AddComponentWith<animation::Animation>(
        [](animation::Animation& a) { a.SetPlayAutomatically(false); });
    raft.AddComponentWith<kit::MountLegacyC>([](kit::MountLegacyC& c) {
        c.idleAnimation = {.name = "raftBobbing", .length = 3, .wrapMode = WrapMode::Loop};
        c.movingAnimation = {.name = "raftDrifting", .length = 2, .wrapMode = WrapMode::Loop};
        c.getOnAnimation = {.name = "stepAboard", .length = 0.8f};
        c.getOffAnimation = {.name = "stepAshore", .length = 0.8f};
        c.ridingAnimation = {.name = "standAboard", .length = 1, .wrapMode = WrapMode::Loop};
    });

    // The deck rocks a few centimetres on the water; the horse on its saddle rocks with it.
    const CountryShapes shapes;
    GameObject& deck = AddBatch(raft, "Deck", DeckLook(shapes), {look.wood, look.bark});
    deck.AddComponentWith<extras::UpDownObjectC>([](extras::UpDownObjectC& bob) {
        bob.moveY = 0.04f;
        bob.duration = 1.5f;
    });
    GameObject& saddle = AddChild(deck, "Saddle");
    saddle.transform().SetLocalPosition({0, FerryRaft::kDeckTop, 0});

    raft.AddComponentWith<kit::Mount>([&](kit::Mount& m) {
        m.saddle = engine::Handle<GameObject>(saddle);
        // Poled slowly over the water, turning wide; it does not jump.
        m.walkSpeed = 2.5f;
        m.runSpeed = 3.5f;
        m.sprintSpeed = 4;
        m.acceleration = 1.5f;
        m.braking = 2;
        m.turnSpeed = 50;
        m.gallopTurnSpeed = 35;
        m.jumpSpeed = 0;
        // Off the deck's side, clear of the raft.
        m.getOffOffset = {-(kWidth / 2 + 1.2f), 0, 0};
    });
    return raft;
}

}  // namespace content
