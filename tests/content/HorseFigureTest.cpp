// The horse's figure from its skeleton: a skin on its bones that stands on the ground about
// 1.6 m at the withers and turns with them; the foal on longer legs for its size; the saddle,
// mane and tail on the same bones (the mane follows the neck, the saddle stays on the back);
// the rider astride in the saddle on a horse, on its own feet without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "animation/GaitRig.h"
#include "content/HorseFigure.h"
#include "content/HorseLooks.h"
#include "content/WorldLook.h"
#include "engine/Engine.h"
#include "graphics/SkinnedMeshRenderer.h"
#include "support/SceneRunner.h"

namespace content::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

struct Extent {
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
};

// Where the skinned renderer `name` below `root` draws now.
std::vector<Vec3> Drawn(GameObject& root, std::string_view name) {
    for (auto* r : root.GetComponentsInChildren<graphics::SkinnedMeshRenderer>()) {
        std::vector<Vec3> world;
        if (r->gameObject().name() == name && r->Skin(world))
            return world;
    }
    ADD_FAILURE() << "no skinned " << name << " that can skin";
    return {};
}

Extent ExtentOf(const std::vector<Vec3>& points) {
    Extent e;
    for (const Vec3 p : points) {
        e.lo = {std::min(e.lo.x, p.x), std::min(e.lo.y, p.y), std::min(e.lo.z, p.z)};
        e.hi = {std::max(e.hi.x, p.x), std::max(e.hi.y, p.y), std::max(e.hi.z, p.z)};
    }
    return e;
}

float Moved(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    float most = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        most = std::max(most, engine::Distance(a[i], b[i]));
    return most;
}

class HorseFigureTest : public SceneTest {
protected:
    GameObject& horse = e.CreateObject("Horse");
    const graphics::MaterialRef coat = PlainMaterial("Coat", {0.5f, 0.3f, 0.2f, 1});

    GameObject& Bone(GameObject& root, std::string_view name) {
        GameObject* bone = FindBelow(root, name);
        EXPECT_NE(bone, nullptr) << name;
        return bone ? *bone : root;
    }
};

TEST_F(HorseFigureTest, StandsOnTheGroundAsTallAndLongAsAHorseOnItsBones) {
    GameObject& figure = AttachHorseFigure(horse, HorseFigureTemplate(), 1, coat);
    EXPECT_NE(figure.GetComponent<animation::GaitRig>(), nullptr);
    const auto* body = figure.GetComponentInChildren<graphics::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject().name(), "Body");
    EXPECT_EQ(body->material(), coat);
    EXPECT_EQ(body->bones.size(), HorseSkeleton().size());
    const Extent drawn = ExtentOf(Drawn(figure, "Body"));
    EXPECT_NEAR(drawn.lo.y, 0, 0.01f) << "hooves on the ground";
    EXPECT_GT(drawn.hi.y, 2.2f) << "ears above the poll";
    EXPECT_GT(drawn.hi.z - drawn.lo.z, 1.9f) << "muzzle to quarters";
    EXPECT_LT(drawn.hi.x - drawn.lo.x, 0.9f) << "narrow from the front";
    // The withers, where the back meets the neck, stand at about 1.6 m.
    const Vec3 chest = Bone(figure, "Chest").transform().position();
    EXPECT_NEAR(chest.y + 0.37f, 1.65f, 0.1f);
}

TEST_F(HorseFigureTest, ATurnedBoneBendsTheSkinOnlyWhereItHolds) {
    GameObject& figure = AttachHorseFigure(horse, HorseFigureTemplate(), 1, coat);
    const std::vector<Vec3> rest = Drawn(figure, "Body");
    Bone(figure, "LeftFore2").transform().SetLocalRotation(engine::Quat::AngleAxis(60, {1, 0, 0}));
    const std::vector<Vec3> bent = Drawn(figure, "Body");
    ASSERT_EQ(rest.size(), bent.size());
    std::size_t movedLeft = 0, movedRight = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (engine::Distance(rest[i], bent[i]) > 0.05f)
            ++(rest[i].x < 0 ? movedLeft : movedRight);
    }
    EXPECT_GT(movedLeft, 10u) << "the left foreleg below the elbow";
    EXPECT_EQ(movedRight, 0u);
}

TEST_F(HorseFigureTest, AFoalStandsOnLongerLegsForItsSize) {
    GameObject& foalHolder = e.CreateObject("Foal");
    GameObject& grown = AttachHorseFigure(horse, HorseFigureTemplate(), 1, coat);
    GameObject& foal = AttachHorseFigure(foalHolder, FoalFigureTemplate(), 0.6f, coat);
    EXPECT_FLOAT_EQ(foal.GetComponent<animation::GaitRig>()->size, 0.6f);
    // Leg length (the elbow's height) as a share of the whole height.
    const auto legShare = [&](GameObject& figure) {
        const Extent whole = ExtentOf(Drawn(figure, "Body"));
        return Bone(figure, "LeftFore2").transform().position().y / (whole.hi.y - whole.lo.y);
    };
    EXPECT_GT(legShare(foal), legShare(grown) * 1.15f);
    const Extent small = ExtentOf(Drawn(foal, "Body"));
    EXPECT_LT(small.hi.y, 2.0f);
    EXPECT_NEAR(small.lo.y, 0, 0.01f);
}

TEST_F(HorseFigureTest, TheTackSitsOnTheHorsesBonesAndMovesWithThem) {
    GameObject& figure = AttachHorseFigure(horse, HorseFigureTemplate(), 1, coat);
    const DressedHorse dressed = AddTack(horse, coat);
    ASSERT_TRUE(dressed.mane && dressed.tail);
    for (const char* part : {"Saddle", "Mane", "Tail"}) {
        const auto* r = horse.transform().Find(part)
                            ? horse.transform()
                                  .Find(part)
                                  ->gameObject()
                                  .GetComponent<graphics::SkinnedMeshRenderer>()
                            : nullptr;
        ASSERT_NE(r, nullptr) << part;
        EXPECT_TRUE(r->CanSkin()) << part;
    }
    // The saddle on the back, above the barrel; the tail hangs to about the hocks.
    const Extent saddle = ExtentOf(Drawn(horse, "Saddle"));
    EXPECT_GT(saddle.hi.y, 1.6f);
    EXPECT_LT(saddle.hi.z, 0.5f);
    const Extent tail = ExtentOf(Drawn(horse, "Tail"));
    EXPECT_LT(tail.lo.y, 0.6f);
    EXPECT_LT(tail.hi.z, -0.8f);

    const std::vector<Vec3> mane = Drawn(horse, "Mane"), seat = Drawn(horse, "Saddle");
    Bone(figure, "Neck1").transform().SetLocalRotation(engine::Quat::AngleAxis(40, {1, 0, 0}));
    EXPECT_GT(Moved(mane, Drawn(horse, "Mane")), 0.2f) << "the mane follows the neck down";
    EXPECT_LT(Moved(seat, Drawn(horse, "Saddle")), 1e-4f) << "the saddle stays on the back";
}

TEST_F(HorseFigureTest, TheRiderSitsAstrideOnAHorseAndStandsWithoutOne) {
    AttachHorseFigure(horse, HorseFigureTemplate(), 1, coat);
    GameObject& mounted = e.CreateObject("Rider", &horse.transform());
    DressedHorse onHorse;
    AddRiderClothes(mounted, onHorse);
    GameObject& alone = e.CreateObject("cowboy");
    DressedHorse standing;
    AddRiderClothes(alone, standing);
    ASSERT_TRUE(onHorse.outfit && onHorse.scarf && standing.outfit);

    const Extent astride = ExtentOf(Drawn(mounted, "Outfit"));
    // Feet in the stirrups either side of the barrel, well off the ground; the head over it.
    EXPECT_GT(astride.lo.y, 0.9f);
    EXPECT_GT(astride.hi.x - astride.lo.x, 0.8f) << "a leg down each flank";
    EXPECT_GT(astride.hi.y, 2.5f);
    // On its own feet: the same rider from the ground up.
    const auto* own = alone.transform()
                          .Find("Outfit")
                          ->gameObject()
                          .GetComponent<graphics::SkinnedMeshRenderer>();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->CanSkin()) << "no horse to ride: drawn as made";
    EXPECT_NEAR(own->sharedMesh->bounds().min().y, 0.0f, 0.05f);
    EXPECT_GT(own->sharedMesh->bounds().max().y, 1.7f);
}

}  // namespace
}  // namespace content::testing
