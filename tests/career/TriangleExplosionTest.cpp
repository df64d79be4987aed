// The breakable prop: what counts, what the counter shows, when the tenth completes the level,
// and the shatter itself: one piece per triangle of each sub-mesh, named within its sub-mesh,
// of the unscaled source mesh, with the sub-mesh's material, all gone within 0.7 s.
#include "career/TriangleExplosion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CareerSceneFixture.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "graphics/MeshFilter.h"
#include "graphics/MeshRenderer.h"
#include "graphics/Primitives.h"
#include "graphics/SkinnedMeshRenderer.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "support/NamedCase.h"
#include "support/VecNear.h"

namespace career {
namespace {

// Failure messages name the case.
using ::PrintTo;

using engine::GameObject;
using engine::Vec3;

graphics::MaterialRef Paint(const char* name) {
    // Each call makes a new material, so two with the same name are still different objects and a
    // piece can be matched to the exact one it was given.
    auto m = std::make_shared<graphics::Material>();
    m->name = name;
    return m;
}

// A mesh of `subMeshes` sub-meshes; sub-mesh s holds s + 1 triangles over four corners.
graphics::MeshRef Stacked(int subMeshes) {
    auto mesh = std::make_shared<graphics::Mesh>("Stacked");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    for (int s = 0; s < subMeshes; ++s) {
        std::vector<std::uint32_t> triangles;
        // Even triangles use the lower corner (0, 2, 1) and odd ones the upper corner (1, 2, 3).
        // Stacked(1) has 1 triangle in all and Stacked(2) has 1 + 2 = 3. From the third triangle
        // on, a sub-mesh repeats earlier ones.
        for (int t = 0; t <= s; ++t)
            triangles.insert(triangles.end(), t % 2 == 0
                                                  ? std::initializer_list<std::uint32_t>{0, 2, 1}
                                                  : std::initializer_list<std::uint32_t>{1, 2, 3});
        mesh->SetTriangles(std::move(triangles), s);
    }
    return mesh;
}

std::vector<GameObject*> Pieces(const engine::Engine& e) {
    std::vector<GameObject*> pieces;
    for (auto* filter : e.FindObjectsOfType<graphics::MeshFilter>()) {
        // An unskinned prop has a MeshFilter as well, so the name prefix is what separates pieces
        // from it; the prefix must not match "TriangleExplosion". The order of the search is kept,
        // and the split test relies on it.
        if (filter->gameObject().name().starts_with(TriangleExplosion::kPieceName))
            pieces.push_back(&filter->gameObject());
    }
    return pieces;
}

class TriangleExplosionTest : public testing::CareerSceneFixture {
protected:
    // A prop at `position` with a trigger box, drawn by a mesh renderer or a skinned one.
    GameObject& AddProp(engine::Engine& engine, graphics::MeshRef mesh,
                        std::vector<graphics::MaterialRef> materials, bool skinned = false,
                        Vec3 position = {}) {
        // The engine comes in as a parameter because the tests call this from the callback they
        // pass to Enter.
        GameObject& prop = engine.CreateObject("TriangleExplosion");
        prop.SetTag("Breakable");
        prop.transform().SetPosition(position);
        // A skinned renderer holds its mesh itself, while a plain one takes it from a MeshFilter
        // beside it, so the component has two places to look for the source mesh.
        if (skinned) {
            auto& r = prop.AddComponent<graphics::SkinnedMeshRenderer>();
            r.sharedMesh = std::move(mesh);
            r.materials = std::move(materials);
        } else {
            prop.AddComponent<graphics::MeshFilter>().mesh = std::move(mesh);
            prop.AddComponent<graphics::MeshRenderer>().materials = std::move(materials);
        }
        auto& trigger = prop.AddComponent<physics::BoxCollider>();
        trigger.SetSize({2, 2, 2});
        trigger.SetIsTrigger(true);
        // Added last, when the mesh, the renderer and the collider are already on the object for
        // it to find.
        prop.AddComponent<TriangleExplosion>();
        return prop;
    }
    // One prop in a career level, the horse far from it.
    TriangleExplosion& OneProp(graphics::MeshRef mesh = graphics::Primitives::Box({1, 1, 1})) {
        Enter(1, [&](engine::Engine& engine) { AddProp(engine, mesh, {Paint("Crate")}); });
        return *e.FindObjectOfType<TriangleExplosion>();
    }
    // Tests pass this straight to OnTriggerEnter, which skips the physics step and lets them
    // choose the moment and the number of entries.
    physics::Collider& HorseCollider() const { return *horse().GetComponent<physics::Collider>(); }
};

// [SECTION] counting --------------------------------------------------------------------------

TEST_F(TriangleExplosionTest, TheHorseWalkingInCountsAndShowsTheCount) {
    OneProp();
    // This test takes the whole path, with the physics world delivering the contact; most of the
    // others call the handler directly.
    horse().transform().SetPosition({0, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(outcome().destroycount, 1);
    EXPECT_EQ(outcome().destroyobjcount->text, "10 =1");
}

struct TagCase {
    const char* name;
    const char* tag;
    int counted;
};

class TriangleExplosionTags : public TriangleExplosionTest,
                              public ::testing::WithParamInterface<TagCase> {};

TEST_P(TriangleExplosionTags, OnlyTheHorseCounts) {
    const TagCase& c = GetParam();
    TriangleExplosion& prop = OneProp();
    // The horse itself is retagged instead of using another body, so the tag is the one thing that
    // differs between the cases.
    horse().SetTag(c.tag);
    prop.OnTriggerEnter(HorseCollider());
    EXPECT_EQ(outcome().destroycount, c.counted);
    // 1.5 s covers the short delay before the split and the second after it, so a counted prop has
    // had time to go.
    RunFor(1.5f);
    EXPECT_EQ(e.Find("TriangleExplosion") == nullptr, c.counted == 1)
        << "a counted prop is gone 1 s after its split, any other stays";
}

INSTANTIATE_TEST_SUITE_P(Table, TriangleExplosionTags,
                         ::testing::Values(TagCase{"Animal", "Animal", 1},
                                           TagCase{"Enemy", "Enemy", 0},
                                           TagCase{"DestObj", "DestObj", 0},
                                           TagCase{"Untagged", "", 0}),
                         CaseName<TagCase>);

TEST_F(TriangleExplosionTest, TwoEntriesBeforeTheSplitCountTwiceAndShatterTwice) {
    TriangleExplosion& prop = OneProp(Stacked(1));
    prop.OnTriggerEnter(HorseCollider());
    // 0.05 s is shorter than the delay before the split, so the prop is still whole and accepts
    // the second entry.
    RunFor(0.05f);
    prop.OnTriggerEnter(HorseCollider());
    EXPECT_EQ(outcome().destroycount, 2);
    // At 0.2 s both splits are done, the second one due by 0.2 s as well. The first pieces are
    // then at most about 0.1 s old, below their shortest life of 0.2 s, so both are still there to
    // count.
    RunFor(0.15f);
    EXPECT_EQ(Pieces(e).size(), 2u) << "each entry splits the one triangle once";
}

// After the time-out the props still break and count, but the tenth completes nothing.
TEST_F(TriangleExplosionTest, TheTenthAfterTheTimeOutCompletesNothing) {
    Enter(1, [&](engine::Engine& engine) {
        StartClock(engine, 0.5f);
        for (int i = 0; i < 10; ++i)
            AddProp(engine, Stacked(1), {Paint("Crate")}, false, {static_cast<float>(i) * 5, 0, 0});
    });
    RunFor(1);
    ASSERT_TRUE(Active("failPopup"));
    for (TriangleExplosion* prop : e.FindObjectsOfType<TriangleExplosion>())
        prop->OnTriggerEnter(HorseCollider());
    EXPECT_EQ(outcome().destroycount, 10);
    EXPECT_FALSE(Active("successcam"));
    EXPECT_EQ(outcome().RunningCoroutines(), 0u);
    RunFor(9);
    EXPECT_FALSE(Active("scuccessPopup"));
    EXPECT_TRUE(Active("failPopup"));
}

TEST_F(TriangleExplosionTest, TheTenthStopsTheClockAndCompletesOnceAnEleventhDoesNot) {
    Enter(1, [&](engine::Engine& engine) {
        // Props stand 5 m apart with trigger boxes 2 m wide, so no two overlap and a body at one
        // cannot touch the next.
        for (int i = 0; i < 11; ++i)
            AddProp(engine, Stacked(1), {Paint("Crate")}, false, {static_cast<float>(i) * 5, 0, 0});
    });
    clock().timerIsRunning = true;
    // The list is taken once. No frame runs until the eleventh entry has been made, so no prop is
    // destroyed while its pointer is still needed.
    auto props = e.FindObjectsOfType<TriangleExplosion>();
    ASSERT_EQ(props.size(), 11u);
    // Nine entries are one short of the goal: the clock must still run and the success camera stay
    // off.
    for (int i = 0; i < 9; ++i)
        props[i]->OnTriggerEnter(HorseCollider());
    EXPECT_TRUE(clock().timerIsRunning);
    EXPECT_FALSE(Active("successcam"));
    props[9]->OnTriggerEnter(HorseCollider());
    // Checked with no frame in between, so the tenth entry must stop the clock within the call
    // itself.
    EXPECT_FALSE(clock().timerIsRunning);
    EXPECT_TRUE(Active("successcam")) << "the destroy sequence began";
    EXPECT_FALSE(Active("hud"));

    // Put the view back: a second completion would take it again.
    outcome().successcam->SetActive(false);
    // With the camera off and the HUD on again, a second completion would show by changing either
    // of them.
    gui().hud->SetActive(true);
    props[10]->OnTriggerEnter(HorseCollider());
    // The count keeps rising past the goal, to 11, and the text follows it; only the completion is
    // held to once.
    EXPECT_EQ(outcome().destroycount, 11);
    EXPECT_EQ(outcome().destroyobjcount->text, "10 =11");
    RunFor(0.2f);
    EXPECT_FALSE(Active("successcam"));
    EXPECT_TRUE(Active("hud"));
    // The sequence begun by the tenth prop is still running, and switching its camera off by hand
    // must not keep it from its end.
    RunFor(8);
    EXPECT_TRUE(Active("scuccessPopup")) << "the one sequence still opens its popup";
}

TEST_F(TriangleExplosionTest, EachCountedPropPlaysTheShatterSoundOnTheController) {
    TriangleExplosion& prop = OneProp();
    // The number of voices is compared with the one before, since the scene may already be playing
    // sounds.
    const std::size_t before = e.Get<audio::AudioSystem>().voiceCount();
    prop.OnTriggerEnter(HorseCollider());
    EXPECT_EQ(e.Get<audio::AudioSystem>().voiceCount(), before + 1);
    EXPECT_TRUE(outcome().audisourse->isPlaying());
}

// [SECTION] the shatter -----------------------------------------------------------------------

TEST_F(TriangleExplosionTest, NothingSplitsBeforeTheDelayAndThePropGoesASecondAfter) {
    TriangleExplosion& prop = OneProp();
    // This reference is used only while the prop exists; once it may be destroyed, the test looks
    // it up by name instead.
    GameObject& object = prop.gameObject();
    prop.OnTriggerEnter(HorseCollider());
    // The two runs bracket the delay: nothing has split after 0.1 s, and the pieces are there by
    // 0.15 s.
    RunFor(0.1f);
    EXPECT_TRUE(Pieces(e).empty());
    EXPECT_TRUE(object.GetComponent<physics::Collider>()->enabled());
    RunFor(0.05f);
    // Six faces of two triangles each give the 12.
    EXPECT_EQ(Pieces(e).size(), 12u) << "a box is twelve triangles";
    // The prop outlives its split by a second, so its collider and renderer are switched off
    // meanwhile; otherwise it would still be seen and touched among its own pieces.
    EXPECT_FALSE(object.GetComponent<physics::Collider>()->enabled());
    EXPECT_FALSE(object.GetComponent<graphics::Renderer>()->enabled());
    // The time is now about 1.05 s and the prop must still exist; the next 0.2 s brings it to 1.25
    // s, past the split plus one second.
    RunFor(0.9f);
    EXPECT_NE(e.Find("TriangleExplosion"), nullptr);
    RunFor(0.2f);
    EXPECT_EQ(e.Find("TriangleExplosion"), nullptr);
}

struct SplitCase {
    const char* name;
    int subMeshes;
    bool skinned;
    Vec3 scale;
};

class TriangleExplosionSplit : public TriangleExplosionTest,
                               public ::testing::WithParamInterface<SplitCase> {};

TEST_P(TriangleExplosionSplit, OnePiecePerTriangleOfEachSubMesh) {
    const SplitCase& c = GetParam();
    const graphics::MeshRef mesh = Stacked(c.subMeshes);
    std::vector<graphics::MaterialRef> materials;
    // Each sub-mesh gets a material of its own, so a piece with the wrong one is caught in the
    // comparison below.
    for (int s = 0; s < c.subMeshes; ++s)
        materials.push_back(Paint(("Paint" + std::to_string(s)).c_str()));
    const Vec3 where{3, 1, -2};
    const engine::Quat turn = engine::Quat::Euler(0, 40, 10);
    Enter(1, [&](engine::Engine& engine) {
        GameObject& prop = AddProp(engine, mesh, materials, c.skinned, where);
        // The turn and the scale are set inside the callback, while the scene is being built, so
        // they are in place before the split reads the transform.
        prop.transform().SetRotation(turn);
        prop.transform().SetLocalScale(c.scale);
    });
    TriangleExplosion& prop = *e.FindObjectOfType<TriangleExplosion>();
    // The split is started directly, without an entry, so nothing is counted; false asks it to
    // leave the prop in place.
    prop.StartCoroutine(prop.SplitMesh(false));
    // Long enough for the split to happen, and shorter than the 0.2 s a piece lives at least, so
    // none is gone yet.
    RunFor(0.15f);

    const std::vector<GameObject*> pieces = Pieces(e);
    std::size_t expected = 0;
    for (int s = 0; s < c.subMeshes; ++s)
        expected += static_cast<std::size_t>(s + 1);
    // An assertion that ends the test, because the loops below index pieces by k and would run
    // past a shorter list.
    ASSERT_EQ(pieces.size(), expected);
    // Pieces come in sub-mesh order, each sub-mesh numbering its own from 0.
    std::size_t k = 0;
    // k counts on through all the pieces while t starts again at each sub-mesh, so two sub-meshes
    // give the names "Triangle 0", "Triangle 0", "Triangle 1".
    for (int s = 0; s < c.subMeshes; ++s) {
        const auto& triangles = mesh->GetTriangles(s);
        for (int t = 0; t <= s; ++t, ++k) {
            const GameObject& piece = *pieces[k];
            EXPECT_EQ(piece.name(), "Triangle " + std::to_string(t));
            // The tolerance is wide because the pieces have already been moving for a few frames.
            EXPECT_TRUE(VecNear(piece.transform().position(), where, 0.2f))
                << "it starts at the source (thrown since)";
            EXPECT_TRUE(VecNear(piece.transform().localScale(), {1, 1, 1}, 1e-5f))
                << "the source's scale is not carried over";
            const auto& pieceMesh = *piece.GetComponent<graphics::MeshFilter>()->mesh;
            ASSERT_EQ(pieceMesh.vertices().size(), 3u);
            for (int corner = 0; corner < 3; ++corner) {
                // Three indices per triangle: for sub-mesh 1, t = 1 and corner 2 this reads entry
                // 5 of {0, 2, 1, 1, 2, 3}, which is vertex 3. The piece must hold a copy of that
                // vertex as its own corner 2.
                const std::uint32_t index = triangles[static_cast<std::size_t>(t * 3 + corner)];
                EXPECT_EQ(pieceMesh.vertices()[corner], mesh->vertices()[index]);
                EXPECT_EQ(pieceMesh.normals()[corner], mesh->normals()[index]);
                EXPECT_EQ(pieceMesh.uv()[corner], mesh->uv()[index]);
            }
            // The same three corners are listed twice, the second time in reverse, so a flying
            // piece can be seen from both sides.
            EXPECT_EQ(pieceMesh.GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 0}));
            EXPECT_EQ(piece.GetComponent<graphics::MeshRenderer>()->material(), materials[s]);
            EXPECT_NE(piece.GetComponent<physics::Rigidbody>(), nullptr);
        }
    }
    EXPECT_NE(e.Find("TriangleExplosion"), nullptr) << "SplitMesh(false) keeps the prop";
    // Longer than the second after which SplitMesh(true) would have removed the prop.
    RunFor(1.5f);
    EXPECT_NE(e.Find("TriangleExplosion"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TriangleExplosionSplit,
    ::testing::Values(SplitCase{"OneSubMesh", 1, false, {1, 1, 1}},
                      SplitCase{"TwoSubMeshesTwoMaterials", 2, false, {1, 1, 1}},
                      SplitCase{"ScaledSourceGivesUnscaledPieces", 1, false, {3, 2, 4}},
                      SplitCase{"SkinnedRestPose", 2, true, {1, 1, 1}}),
    CaseName<SplitCase>);

TEST_F(TriangleExplosionTest, PiecesAreThrownAndGoneWithinSevenTenthsOfASecond) {
    TriangleExplosion& prop = OneProp();
    prop.StartCoroutine(prop.SplitMesh(true));
    int frames = 0;
    while (Pieces(e).empty() && frames++ < 30)
        RunFrames(1);
    ASSERT_EQ(Pieces(e).size(), 12u);
    RunFor(0.05f);
    int moving = 0;
    for (GameObject* piece : Pieces(e)) {
        if (piece->GetComponent<physics::Rigidbody>()->velocity().Length() > 1)
            ++moving;
    }
    EXPECT_EQ(moving, 12) << "every piece got its push";
    RunFor(0.13f);
    EXPECT_EQ(Pieces(e).size(), 12u) << "a piece lives at least 0.2 s";
    RunFor(0.52f + kFrame);
    EXPECT_TRUE(Pieces(e).empty()) << "and at most 0.7 s";
}

// A mesh whose index lists name a vertex past its vertex count (bad data: the shipped meshes
// are valid): that triangle makes no piece and is logged; the good ones still burst.
TEST_F(TriangleExplosionTest, ATrianglePastTheVerticesMakesNoPiece) {
    auto mesh = std::make_shared<graphics::Mesh>("Broken");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 7, 2, 1, 0});
    ASSERT_FALSE(mesh->Problem().empty()) << "the mesh knows it is broken";
    Enter(1, [&](engine::Engine& engine) { AddProp(engine, mesh, {Paint("Crate")}); });
    TriangleExplosion& prop = *e.FindObjectOfType<TriangleExplosion>();
    prop.StartCoroutine(prop.SplitMesh(true));
    RunFor(0.15f);
    std::vector<std::string> names;
    for (const GameObject* piece : Pieces(e))
        names.push_back(piece->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Triangle 0", "Triangle 2"}));
    EXPECT_EQ(ErrorLogCount("sub-mesh 0 triangle 1 names vertex 7 of 3; it makes no piece"), 1);
}

TEST_F(TriangleExplosionTest, AnObjectWithoutAMeshSplitsIntoNothing) {
    Enter(1, [](engine::Engine& engine) {
        // The object has no mesh, no renderer and no collider, so the split must manage without
        // any of the three.
        engine.CreateObject("Bare").AddComponent<TriangleExplosion>();
    });
    TriangleExplosion& prop = *e.FindObjectOfType<TriangleExplosion>();
    prop.StartCoroutine(prop.SplitMesh(true));
    RunFor(0.2f);
    EXPECT_TRUE(Pieces(e).empty());
    RunFor(1);
    // Having nothing to split does not cancel the removal: SplitMesh(true) still destroys the
    // object, here by 1.2 s.
    EXPECT_EQ(e.Find("Bare"), nullptr);
}

}  // namespace
}  // namespace career
