// A skinned mesh drawn where its bones carry it: each vertex follows its bone, a blended one
// goes between; without its bones (one destroyed, too few) it cannot skin and says so, and a
// weight naming a bone the mesh has no bind pose for makes the mesh undrawable.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "graphics/SkinnedMeshRenderer.h"
#include "support/VecNear.h"

namespace {

using engine::Vec3;

graphics::BoneWeight Only(std::uint16_t bone) {
    graphics::BoneWeight w;
    w.bone = {bone, 0, 0, 0};
    w.weight = {1, 0, 0, 0};
    return w;
}

// Three points up a stick: the foot on the lower bone, the top on the upper one (resting at
// y = 1), the middle half and half.
graphics::MeshRef Stick() {
    auto mesh = std::make_shared<graphics::Mesh>("stick");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}});
    mesh->SetTriangles({0, 1, 2});
    graphics::BoneWeight middle;
    middle.bone = {0, 1, 0, 0};
    middle.weight = {0.5f, 0.5f, 0, 0};
    mesh->SetSkin({Only(0), middle, Only(1)},
                  {graphics::Mat4::Identity(), graphics::Mat4::Translation({0, -1, 0})});
    return mesh;
}

class Skinning : public ::testing::Test {
protected:
    engine::Engine e;
    engine::GameObject& root = e.CreateObject("Root");
    engine::GameObject& upper = e.CreateObject("Upper", &root.transform());
    graphics::SkinnedMeshRenderer& skin =
        e.CreateObject("Skin").AddComponent<graphics::SkinnedMeshRenderer>();

    void SetUp() override {
        upper.transform().SetLocalPosition({0, 1, 0});
        skin.sharedMesh = Stick();
        skin.bones = {engine::Handle<engine::GameObject>(root),
                      engine::Handle<engine::GameObject>(upper)};
    }
};

TEST_F(Skinning, AtRestTheVerticesStayWhereTheMeshHasThemUnderItsRoot) {
    root.transform().SetPosition({5, 0, 0});
    std::vector<Vec3> world;
    ASSERT_TRUE(skin.Skin(world));
    ASSERT_EQ(world.size(), 3u);
    EXPECT_TRUE(VecNear(world[0], Vec3{5, 0, 0}, 1e-5f));
    EXPECT_TRUE(VecNear(world[2], Vec3{5, 2, 0}, 1e-5f));
}

TEST_F(Skinning, ATurnedBoneCarriesItsVerticesAndHalfOfTheBlendedOne) {
    // The upper bone turned a right angle about z: its end, one metre up, swings to the side.
    upper.transform().SetLocalRotation(engine::Quat::AngleAxis(90, {0, 0, 1}));
    std::vector<Vec3> world;
    ASSERT_TRUE(skin.Skin(world));
    const Vec3 tip = upper.transform().TransformPoint({0, 1, 0});
    EXPECT_TRUE(VecNear(world[0], Vec3{0, 0, 0}, 1e-5f));
    EXPECT_TRUE(VecNear(world[2], tip, 1e-5f));
    EXPECT_NEAR(tip.y, 1, 1e-5f) << "the tip swung level with the joint";
    // The middle sits on the joint itself, which both bones hold still.
    EXPECT_TRUE(VecNear(world[1], Vec3{0, 1, 0}, 1e-5f));
}

TEST_F(Skinning, WithoutEveryBoneItDrawsNothingBent) {
    std::vector<Vec3> world{{1, 1, 1}};
    e.Destroy(&upper);
    e.Frame(1.0f / 60);
    EXPECT_FALSE(skin.CanSkin());
    EXPECT_FALSE(skin.Skin(world));
    EXPECT_TRUE(world.empty());
}

TEST_F(Skinning, FewerBonesThanBindPosesCannotSkin) {
    skin.bones.pop_back();
    std::vector<Vec3> world;
    EXPECT_FALSE(skin.Skin(world));
}

TEST(SkinnedMesh, AWeightOnABoneWithoutABindPoseIsAProblem) {
    graphics::Mesh mesh("bad");
    mesh.SetVertices({{0, 0, 0}});
    mesh.SetSkin({Only(3)}, {graphics::Mat4::Identity()});
    EXPECT_NE(mesh.Problem().find("bone 3 of 1"), std::string::npos) << mesh.Problem();
    mesh.SetSkin({Only(0), Only(0)}, {graphics::Mat4::Identity()});
    EXPECT_NE(mesh.Problem().find("2 bone weights for 1 vertices"), std::string::npos)
        << mesh.Problem();
}

}  // namespace
