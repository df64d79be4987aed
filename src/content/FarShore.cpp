// [SECTION] the layout
// [SECTION] the land: ground, water, reeds, edges
// [SECTION] the old jetty and the friend's shelter
// [SECTION] trees and rocks
// [SECTION] who says what
// [SECTION] the old friend and what his quests count
#include "FarShore.h"

#include <array>

#include "CountryMeshes.h"
#include "CountryPieces.h"
#include "FreeStory.h"
#include "HorseFigure.h"
#include "MeshShape.h"
#include "Obstacle.h"
#include "SceneWidgets.h"
#include "StoryParts.h"
#include "TriggerVolume.h"
#include "freemode/ConditionActivateEvent.h"
#include "freemode/CondtionMultiQuestClient.h"
#include "freemode/DestroyQuestObj.h"
#include "freemode/GlobalConditionC.h"
#include "freemode/MovingLookingEvent.h"
#include "freemode/PlayerActivateEvent.h"
#include "graphics/Primitives.h"
#include "kit/EventActivator.h"
#include "kit/EventSetting.h"
#include "nav/NavSurface.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;
using graphics::Primitives;
using Quest = FreeStory::Quest;

// [SECTION] the layout ------------------------------------------------------------------------

// The walkable land is kLand across; the ground drawn round it goes on as meadow past the
// edges, and the lake past the water's edge, so that no edge of the world shows.
constexpr float kHalf = FarShore::kLand / 2;
constexpr float kDrawn = 2 * FarShore::kLand;
constexpr float kShoreWidth = 8;  // sand, west of the water's edge
constexpr float kWaterSurface = 0.1f;
constexpr float kFenceIn = 2;  // the rail fence this far inside the walls

constexpr float kJettyZ = FarShore::kJettyEnd.z;
constexpr float kJettyStart = FarShore::kWaterEdge - 4;  // on the sand
constexpr float kJettyWidth = 3;
constexpr Vec3 kShelter{18, 0, 30};
constexpr Vec3 kShelterSize{6, 2.6f, 7};

struct RockPlace {
    Vec3 at;
    Vec3 size;
    float yaw;
};
constexpr RockPlace kRocks[] = {
    {{-22, 0, 18}, {3, 2, 3}, 20},
    {{-30, 0, -20}, {4, 1.5f, 2.5f}, -35},
    {{20, 0, -18}, {2.5f, 1.8f, 2.5f}, 50},
    {{28, 0, 8}, {2, 1, 2}, 10},
};
// Inside the walls, off the arrival and the way back.
constexpr std::array<Vec2, 9> kTrees{{{-40, 40},
                                      {-45, -30},
                                      {-20, 45},
                                      {-12, -52},
                                      {25, -45},
                                      {28, 52},
                                      {-50, 10},
                                      {6, 50},
                                      {-35, -50}}};
// Reed beds along the water's edge: centre z and length.
constexpr std::array<Vec2, 6> kReedBeds{{{-48, 8}, {-30, 10}, {-12, 6}, {2, 8}, {18, 10}, {36, 6}}};

// [SECTION] the land --------------------------------------------------------------------------

void BuildGround(engine::Engine& engine, const WorldLook& look) {
    constexpr Vec3 kSize{kDrawn, 1, kDrawn};
    GameObject& ground = engine.CreateObject("Ground");
    ground.transform().SetPosition({0, -kSize.y / 2, 0});
    AddBox(ground, {.size = kSize});
    ground.AddComponentWith<nav::NavSurface>([](nav::NavSurface& n) {
        n.size = {FarShore::kLand, 1, FarShore::kLand};
    });
    AddMeshShape(ground, Primitives::Box(kSize), look.grass);
}

// The lake lies on the ground as the farm's does: the horse wades the shallows, hooves under the
// surface, as far as the wall.
void AddWater(GameObject& land, const WorldLook& look, const CountryShapes& shapes) {
    const float lakeWidth = kDrawn / 2 - FarShore::kWaterEdge;
    AddShapeChild(land, "Lake", {FarShore::kWaterEdge + lakeWidth / 2, kWaterSurface / 2, 0},
                  Primitives::Box({lakeWidth, kWaterSurface, kDrawn}), look.water);
    MeshBatch sand;
    AddStrip(sand, shapes, {FarShore::kWaterEdge - kShoreWidth / 2, -kDrawn / 2},
             {FarShore::kWaterEdge - kShoreWidth / 2, kDrawn / 2}, kShoreWidth, 0.04f);
    AddBatch(land, "Shore", sand, {look.sand});
}

// Tufts of tall thin stems at the water's edge, drawn together; the horse walks through them.
void AddReeds(GameObject& land, const CountryShapes& shapes) {
    MeshBatch reeds;
    int stem = 0;
    for (const Vec2 bed : kReedBeds) {
        for (float z = bed.x - bed.y / 2; z <= bed.x + bed.y / 2; z += 0.7f, ++stem) {
            const float x = FarShore::kWaterEdge - 0.5f + static_cast<float>(stem % 3) * 0.9f;
            const float height = 1.4f + 0.3f * static_cast<float>(stem % 4);
            reeds.Add(*shapes.trunk, {x, height / 2, z}, 0, {0.08f, height, 0.08f}, 0);
            reeds.Add(*shapes.trunk, {x + 0.05f, height, z}, 0, {0.14f, 0.35f, 0.14f}, 1);
        }
    }
    AddBatch(land, "Reeds", reeds,
             {PlainMaterial("ReedStem", {0.48f, 0.60f, 0.28f, 1}),
              PlainMaterial("ReedHead", {0.45f, 0.32f, 0.20f, 1})});
}

// Walls at the land's edges keep the horse on it, the lake's side too; a rail fence a little
// inside them shows where the land ends, but for the lake's side.
void AddEdges(GameObject& land, const WorldLook& look, const CountryShapes& shapes) {
    constexpr float kHigh = 6, kThick = 1;
    constexpr float kSpan = FarShore::kLand + 2 * kThick;
    const std::array<std::pair<Vec3, Vec3>, 4> walls{{
        {{0, kHigh / 2, kHalf + kThick / 2}, {kSpan, kHigh, kThick}},
        {{0, kHigh / 2, -kHalf - kThick / 2}, {kSpan, kHigh, kThick}},
        {{kHalf + kThick / 2, kHigh / 2, 0}, {kThick, kHigh, kSpan}},
        {{-kHalf - kThick / 2, kHigh / 2, 0}, {kThick, kHigh, kSpan}},
    }};
    for (const auto& [center, size] : walls)
        AddSolid(land, "WorldEdge", center, size).SetTag("Wall");
    GameObject& fence = AddChild(land, "EdgeFence");
    constexpr float kIn = kHalf - kFenceIn;
    constexpr float kToWater = FarShore::kWaterEdge - kShoreWidth;
    MeshBatch rails;
    AddFenceRun(fence, rails, shapes, {kToWater, kIn}, {-kIn, kIn});
    AddFenceRun(fence, rails, shapes, {-kIn, kIn}, {-kIn, -kIn});
    AddFenceRun(fence, rails, shapes, {-kIn, -kIn}, {kToWater, -kIn});
    AddBatch(fence, "Rails", rails, {look.wood});
}

// [SECTION] the old jetty and the friend's shelter -------------------------------------------

// Planks on a low deck from the sand out over the water, on posts: its top is a step the horse
// takes, so the horse walks out on it over the lake.
void AddJetty(GameObject& land, const WorldLook& look, const CountryShapes& shapes) {
    GameObject& jetty = AddChild(land, "Jetty");
    const float length = FarShore::kJettyEnd.x + 2 - kJettyStart;
    const float middle = kJettyStart + length / 2;
    constexpr float kDeck = FarShore::kJettyDeck;
    AddSolid(jetty, "JettyDeck", {middle, kDeck / 2, kJettyZ}, {length, kDeck, kJettyWidth});
    MeshBatch planks;
    for (float x = kJettyStart + 0.25f; x < kJettyStart + length; x += 0.5f)
        planks.Add(*shapes.cube, {x, kDeck - 0.04f, kJettyZ}, 0, {0.44f, 0.08f, kJettyWidth});
    for (const float side : {-1.0f, 1.0f})
        planks.Add(*shapes.cube, {middle, kDeck - 0.14f, kJettyZ + side * 1.2f}, 0,
                   {length, 0.14f, 0.2f});
    AddBatch(jetty, "Planks", planks, {look.wood});
    MeshBatch posts;
    for (float x = kJettyStart + 1; x <= kJettyStart + length; x += 4) {
        for (const float side : {-1.0f, 1.0f})
            posts.Add(*shapes.trunk, {x, 0.3f, kJettyZ + side * (kJettyWidth / 2 + 0.1f)}, 0,
                      {0.25f, 0.9f, 0.25f});
    }
    AddBatch(jetty, "Posts", posts, {look.bark});
}

// An open-fronted shed of boards towards the meadow (west), its thatch torn by the wind.
void AddShelter(GameObject& land, const WorldLook& look, const CountryShapes& shapes) {
    GameObject& shelter = AddChild(land, "FriendsShelter");
    shelter.transform().SetPosition(kShelter);
    const Vec3 s = kShelterSize;
    MeshBatch walls;
    const std::array<std::pair<Vec3, Vec3>, 3> boards{{
        {{s.x / 2, s.y / 2, 0}, {0.2f, s.y, s.z}},
        {{0, s.y / 2, s.z / 2}, {s.x, s.y, 0.2f}},
        {{0, s.y / 2, -s.z / 2}, {s.x, s.y, 0.2f}},
    }};
    for (const auto& [at, size] : boards) {
        walls.Add(*shapes.cube, at, 0, size);
        AddSolid(shelter, "ShelterWall", kShelter + at, size);
    }
    AddBatch(shelter, "Walls", walls, {look.wood});
    AddShapeChild(shelter, "Roof", {0, s.y + 0.7f, 0}, GableRoof({s.x + 1, 1.4f, s.z + 0.8f}),
                  PlainMaterial("Thatch", {0.70f, 0.60f, 0.36f, 1}));
}

// [SECTION] trees and rocks --------------------------------------------------------------------

void AddTrees(GameObject& land, const WorldLook& look, const CountryShapes& shapes) {
    GameObject& trees = AddChild(land, "ShoreTrees");
    MeshBatch batch;
    for (std::size_t i = 0; i < kTrees.size(); ++i) {
        const Vec2 p = kTrees[i];
        AddFarmTree(batch, shapes, {p.x, 0, p.y}, 0.9f + 0.1f * static_cast<float>(i % 4));
        AddSolid(trees, "TreeTrunk", {p.x, 1.5f, p.y}, {0.7f, 3, 0.7f});
    }
    AddBatch(trees, "Trees", batch, {look.bark, look.leaves});
}

void AddRocks(engine::Engine& engine, const WorldLook& look) {
    const engine::TemplateRef rock = ObstacleTemplate(look.rock);
    for (const RockPlace& place : kRocks)
        PlaceObstacle(engine, rock, "ShoreRock", place.at, place.size, place.yaw);
}

// [SECTION] who says what ----------------------------------------------------------------------

constexpr const char* kSpeaker = "Bramble";

const Pages kRefuses = {
    {"Well, well! My old friend's foal.", "How you have grown."},
    {"But I hear your little sister is lost.", "Find her first, then come and see me."}};

// Quest 11, then quest 12.
const Talks kFriendTalks[] = {
    {.talking = {{"Your sister is home? Oh, your mother", "must be so glad. The family is whole."},
                 {"Will you help an old horse?", "The wind tore the reeds off my roof."},
                 {"Three reed bundles lie along the shore.", "Bring them to me, please."}},
     .ongoing = {{"Three reed bundles, young one,", "by the water along the shore."}},
     .finish = {{"Fine reeds! My roof will keep", "the rain out this winter."},
                {"Take this, with my thanks."}},
     .already = {{"My roof is snug again, thanks to you."}}},
    {.talking = {{"One more thing, if your legs are fresh.",
                  "At the end of the shore is the old jetty."},
                 {"Your father and I swam from it as colts.",
                  "Walk out to its end and look over the lake."}},
     .ongoing = {{"The old jetty, at the north end", "of the shore. Right out to its end."}},
     .finish = {{"You saw the farm across the water?", "From there we watched the pen at night,"},
                {"and called out when the wolves came.", "Here, a carrot for the way home."}},
     .already = {{"Give my love to your mother and father.",
                  "And keep those wolves from the pen!"}}},
};

// The old sign by the landing: as it has always read, and once the horse has looked over the
// lake from the jetty, with a new line carved under it.
constexpr const char* kSignSpeaker = "Old sign";
const Pages kSignReads = {{"BRAMBLE'S SHORE.", "The old jetty is to the north. Mind the planks."}};
const Pages kSignCarved = {
    {"BRAMBLE'S SHORE.", "The old jetty is to the north. Mind the planks."},
    {"Under it, freshly carved:", "\"A foal of the farm watched from here.\""}};
constexpr Vec3 kSign{7, 0, -20};

const Counted kCounted[] = {
    {"ReedBundle", Quest::kFriend, true, {{34, 0, -22}, {35, 0, 6}, {33, 0, 24}}},
    {"OldJetty", Quest::kOldJetty, false, {FarShore::kJettyEnd}},
};

// [SECTION] the old friend and what his quests count -----------------------------------------

// The steps the friend's talks add to the story: asking for the reeds shows where they lie
// (story variable 3); the jetty's hand-in records the look across the lake (variable 2) and
// takes him down to the water.
void AddStorySteps(GameObject& friendly, const freemode::CondtionMultiQuestClient& chain) {
    const auto setVariable = [](GameObject& event, int var) {
        event.AddComponentWith<kit::EventSetting>([&](kit::EventSetting& s) {
            s.eventType = kit::EventSetting::EventType::SetVariable;
            s.varId = var;
            s.value = 1;
        });
    };
    setVariable(chain.passConditionClient[0]->talkingEvent->gameObject(),
                FreeStory::kReedsAskedVar);
    GameObject& finish = chain.passConditionClient[1]->finishQuestEvent->gameObject();
    setVariable(finish, FreeStory::kJettyWatchedVar);
    auto& walk = friendly.AddComponentWith<freemode::MovingLookingEvent>(
        [](freemode::MovingLookingEvent& m) {
            m.moveSpeed = 2;
            m.reachDistance = 0.3f;
            m.stopWhenReach = true;
        });
    finish.AddComponentWith<kit::EventSetting>([&](kit::EventSetting& s) {
        s.eventType = kit::EventSetting::EventType::Move;
        s.mover = Handle<kit::EventMover>(walk);
        s.destinationPosition = FarShore::kFriendAtTheWater;
    });
}

// Flags by the reed bundles: hidden until the friend asks for them, and gone, with the bundles'
// errand, once it is out of the horse's log (handed in or given up).
void BuildReedMarkers(engine::Engine& engine, const WorldLook& look) {
    GameObject& markers = engine.CreateObject("ReedMarkers");
    for (const Vec3 at : kCounted[0].places)
        AddShapeChild(markers, "Flag", at + Vec3{1.2f, 1, 0}, Primitives::Cylinder(0.06f, 2, 6),
                      look.marker);
    markers.SetActive(false);
    markers.AddComponentWith<freemode::DestroyQuestObj>([&](freemode::DestroyQuestObj& d) {
        d.dontHaveQuestId = Quest::kFriend;
        d.questObject = Handle<GameObject>(markers);
    });
    GameObject& asked = engine.CreateObject("ReedsAsked");
    asked.AddComponentWith<freemode::GlobalConditionC>([&](freemode::GlobalConditionC& g) {
        g.eventId = FreeStory::kReedsAskedVar;
        g.conditionValue = 1;
        g.eventAction = freemode::GlobalConditionC::EvAction::Enable;
        g.targetObject = Handle<GameObject>(markers);
        g.keepUpdate = true;
    });
}

// The sign the horse checks ("[e] Check"): its event asks its condition which reading to play.
void BuildSign(engine::Engine& engine, const WorldLook& look, const Speech& box) {
    GameObject& sign = engine.CreateObject("ShoreSign");
    sign.SetTag(std::string(freemode::PlayerActivateEvent::kTriggerTag));
    sign.transform().SetPosition(kSign);
    sign.transform().SetEulerAngles({0, 200, 0});
    AddBox(sign, {.size = {1.6f, 2.2f, 0.4f}, .center = {0, 1.1f, 0}});
    AddShapeChild(sign, "Post", {0, 0.8f, 0}, Primitives::Cylinder(0.08f, 1.6f, 8), look.wood);
    AddShapeChild(sign, "Board", {0, 1.7f, 0}, Primitives::Box({1.4f, 0.7f, 0.08f}), look.wood);
    sign.AddComponentWith<kit::EventActivator>(
        [](kit::EventActivator& a) { a.activation = kit::EventActivator::Activation::Key; });
    sign.AddComponentWith<kit::EventSetting>([&](kit::EventSetting& s) {
        s.eventType = kit::EventSetting::EventType::SendMessage;
        s.target = Handle<GameObject>(sign);
        s.message = "StartEvent";
    });
    sign.AddComponentWith<freemode::ConditionActivateEvent>(
        [&](freemode::ConditionActivateEvent& c) {
            c.varId = FreeStory::kJettyWatchedVar;
            c.eventStep = {
                {.events = Talk(sign, "eventStep0", kSignSpeaker, kSignReads, box), .progress = 0},
                {.events = Talk(sign, "eventStep1", kSignSpeaker, kSignCarved, box),
                 .progress = 1}};
        });
}

void BuildFriend(SceneBuild& build, const engine::TemplateRef& figure, const Speech& box) {
    GameObject& friendly = PlaceCharacter(build.engine(), "OldFriend", FarShore::kFriend);
    // Looking out over the meadow, towards where the horse comes in.
    friendly.transform().SetEulerAngles({0, -110, 0});
    AttachHorseFigure(friendly, figure, 1.05f, PlainMaterial("GreyCoat", {0.70f, 0.70f, 0.68f, 1}));
    friendly.AddComponentWith<freemode::CondtionMultiQuestClient>(
        [&](freemode::CondtionMultiQuestClient& c) {
            // He talks once the family is whole: the father's search handed in.
            c.mustCompleteQuestId = Quest::kLostFoal;
            c.failConditionEv = Talk(friendly, "failConditionEv", kSpeaker, kRefuses, box);
            const int quests[] = {Quest::kFriend, Quest::kOldJetty};
            c.passConditionClient.clear();
            for (std::size_t i = 0; i < std::size(quests); ++i) {
                GameObject& step = AddChild(friendly, "passConditionClient" + std::to_string(i));
                c.passConditionClient.emplace_back(
                    AddQuestClient(build, step, kSpeaker, quests[i], kFriendTalks[i], box, false));
            }
            AddStorySteps(friendly, c);
        });
}

}  // namespace

void FarShore::BuildWorld(SceneBuild& build, const WorldLook& look) {
    engine::Engine& engine = build.engine();
    const CountryShapes shapes;
    BuildGround(engine, look);
    GameObject& land = engine.CreateObject("FarShoreLand");
    AddWater(land, look, shapes);
    AddReeds(land, shapes);
    AddEdges(land, look, shapes);
    AddJetty(land, look, shapes);
    AddShelter(land, look, shapes);
    AddTrees(land, look, shapes);
    AddRocks(engine, look);
}

void FarShore::BuildStory(SceneBuild& build, const WorldLook& look,
                          const engine::TemplateRef& figure) {
    const Speech box = BuildStoryCanvas(build);
    BuildFriend(build, figure, box);
    BuildReedMarkers(build.engine(), look);
    BuildSign(build.engine(), look, box);
    BuildCounted(build.engine(), kCounted,
                 {.thing = Primitives::Cylinder(0.3f, 1.4f),
                  .paint = look.hay,  // dried reeds, tied
                  .lift = 0.7f});
}

}  // namespace content
