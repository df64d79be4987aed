#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "graphics/DrawList.h"
#include "graphics/MeshFilter.h"
#include "graphics/MeshRenderer.h"
#include "graphics/Primitives.h"
#include "graphics/SkinnedMeshRenderer.h"
#include "support/VecNear.h"

namespace {

using graphics::Material;
using graphics::MaterialRef;

MaterialRef MakeMaterial(const char* name, const char* texture) {
    return std::make_shared<Material>(Material{name, {1, 1, 1, 1}, texture, ""});
}

// Two sub-meshes over the same three vertices.
graphics::MeshRef TwoPartMesh() {
    auto m = std::make_shared<graphics::Mesh>("parts");
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m->SetTriangles({0, 1, 2}, 0);
    // Naming slot 1 opens a second sub-mesh, which has the same corners in reverse order. The mesh
    // has no normals or UV and still counts as drawable.
    m->SetTriangles({2, 1, 0}, 1);
    return m;
}

class Renderers : public testing::Test {
protected:
    // The mesh goes on the filter and the renderer reads it from there. A null mesh is allowed and
    // gives a prop with nothing to draw.
    graphics::MeshRenderer& AddProp(const char* name, graphics::MeshRef mesh) {
        auto& go = e.CreateObject(name);
        go.AddComponent<graphics::MeshFilter>().mesh = std::move(mesh);
        return go.AddComponent<graphics::MeshRenderer>();
    }
    engine::Engine e;
};

// The coin shop changes one material's texture; every renderer using it shows the change.
TEST_F(Renderers, ASharedMaterialChangeShowsOnEveryRendererUsingIt) {
    const MaterialRef coat = MakeMaterial("Coat", "coat_brown");
    auto& body = AddProp("Body", graphics::Primitives::Box({1, 1, 1}));
    auto& skinned = e.CreateObject("Rider").AddComponent<graphics::SkinnedMeshRenderer>();
    body.materials = {coat};
    // The coat sits in slot 1 here and in slot 0 on the body, so sharing is shown to follow the
    // material and not the slot.
    skinned.materials = {MakeMaterial("Other", "plain"), coat};

    // Writes through the shared pointer; no renderer is told, and each sees the new texture
    // because it holds the same object.
    coat->mainTexture = "coat_white";
    EXPECT_EQ(body.material()->mainTexture, "coat_white");
    EXPECT_EQ(skinned.MaterialFor(1)->mainTexture, "coat_white");
    EXPECT_EQ(skinned.MaterialFor(0)->mainTexture, "plain");

    // A copy is a look of its own.
    const MaterialRef copy = std::make_shared<Material>(*coat);
    copy->mainTexture = "coat_black";
    EXPECT_EQ(body.material()->mainTexture, "coat_white");
}

TEST_F(Renderers, MaterialSlotsBySubMesh) {
    auto& r = AddProp("Prop", TwoPartMesh());
    EXPECT_EQ(r.material(), nullptr);
    EXPECT_EQ(r.MaterialFor(0), nullptr);
    const MaterialRef hair = MakeMaterial("Hair", "mane1");
    const MaterialRef tail = MakeMaterial("Tail", "tail1");
    // With no materials yet, this creates the first slot, so the push_back after it lands in slot
    // 1.
    r.SetMaterial(hair);
    r.materials.push_back(tail);
    r.SetMaterial(MakeMaterial("Hair2", "mane2"));  // replaces the first only
    EXPECT_EQ(r.materials.size(), 2u);
    EXPECT_EQ(r.material()->name, "Hair2");
    EXPECT_EQ(r.MaterialFor(1), tail);
    // Slots past the end or below zero read as null, so a caller can ask for each sub-mesh without
    // checking the count.
    EXPECT_EQ(r.MaterialFor(2), nullptr);
    EXPECT_EQ(r.MaterialFor(-1), nullptr);
}

TEST_F(Renderers, EachRendererNamesTheMeshItDraws) {
    const graphics::MeshRef box = graphics::Primitives::Box({1, 1, 1});
    auto& filtered = AddProp("Prop", box);
    EXPECT_EQ(filtered.DrawnMesh(), box);
    auto& bare = e.CreateObject("Bare").AddComponent<graphics::MeshRenderer>();
    // Without a mesh filter on the object there is no mesh to name, and the answer is null.
    EXPECT_EQ(bare.DrawnMesh(), nullptr);
    auto& skinned = e.CreateObject("Horse").AddComponent<graphics::SkinnedMeshRenderer>();
    skinned.sharedMesh = box;
    EXPECT_EQ(skinned.DrawnMesh(), box);
    // TriangleExplosion finds either kind through the base.
    EXPECT_EQ(skinned.gameObject().GetComponent<graphics::Renderer>(), &skinned);
}

TEST_F(Renderers, DrawListHoldsOneItemPerSubMeshOfVisibleRenderers) {
    auto& shown = AddProp("Shown", TwoPartMesh());
    const MaterialRef first = MakeMaterial("A", "a");
    shown.materials = {first};
    shown.transform().SetPosition({1, 2, 3});
    shown.transform().SetLocalScale({2, 2, 2});
    // Three props that must add nothing: a disabled renderer, an inactive object and a filter
    // without a mesh.
    AddProp("Disabled", TwoPartMesh()).SetEnabled(false);
    AddProp("Hidden", TwoPartMesh()).gameObject().SetActive(false);
    AddProp("NoMesh", nullptr);

    graphics::DrawList list;
    list.Gather(e);
    // Stops here on a wrong count, because the loop below indexes both items.
    ASSERT_EQ(list.items().size(), 2u);
    for (int s = 0; s < 2; ++s) {
        const graphics::DrawItem& item = list.items()[static_cast<std::size_t>(s)];
        EXPECT_EQ(item.subMesh, s);
        EXPECT_EQ(item.renderer.get(), &shown);
        // The model matrix scales before it moves: (1, 0, 0) * 2 + (1, 2, 3) = (3, 2, 3).
        EXPECT_TRUE(VecNear(item.model.MultiplyPoint3x4({1, 0, 0}), {3, 2, 3}));
    }
    EXPECT_EQ(list.items()[0].material, first);
    EXPECT_EQ(list.items()[1].material, nullptr);  // fewer materials than sub-meshes

    shown.SetEnabled(false);
    // Gathering again replaces the earlier items; if it appended, the two from before would still
    // be here.
    list.Gather(e);
    EXPECT_TRUE(list.items().empty());
}

TEST_F(Renderers, AGatheredRendererKnowsTheFrameItWasLastDrawnIn) {
    auto& shown = AddProp("Shown", TwoPartMesh());
    auto& off = AddProp("Disabled", TwoPartMesh());
    off.SetEnabled(false);
    graphics::DrawList list;
    e.Frame(0.1f);
    e.Frame(0.1f);
    list.Gather(e);
    EXPECT_EQ(shown.drawnFrame, e.time().frameCount());
    EXPECT_EQ(off.drawnFrame, 0u) << "never drawn";
    const std::uint64_t drawn = shown.drawnFrame;
    e.Frame(0.1f);
    shown.SetEnabled(false);
    list.Gather(e);
    EXPECT_EQ(shown.drawnFrame, drawn) << "left out of the last gathering";
}

TEST_F(Renderers, ABrokenMeshIsSkippedAndLoggedOnce) {
    auto broken = std::make_shared<graphics::Mesh>("Broken");
    broken->SetVertices({{0, 0, 0}});
    // Index 4 with a single vertex makes the mesh report a problem, which keeps it out of the
    // list.
    broken->SetTriangles({0, 0, 4}, 0);
    AddProp("Bad", broken);
    AddProp("Good", graphics::Primitives::Plane({1, 1}));

    graphics::DrawList list;
    list.Gather(e);
    // The second pass meets the same broken mesh. It must neither log it again nor leave the good
    // plane in the list twice.
    list.Gather(e);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.items()[0].renderer->gameObject().name(), "Good");
    int errors = 0;
    for (const auto& line : e.log().Lines()) {
        if (line.text.find("Mesh 'Broken'") != std::string::npos)
            ++errors;
    }
    EXPECT_EQ(errors, 1);
}

}  // namespace
