// Which objects get a shadow patch, and where it lies.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "frontend/desktop/BlobShadows.h"
#include "graphics/MeshFilter.h"
#include "graphics/MeshRenderer.h"
#include "graphics/Primitives.h"

namespace frontend::desktop::testing {
namespace {

// Builds small scenes in a real engine and checks the list FindBlobShadows returns for them.
// Figure makes each object in two parts, an owner carrying name, tag and position and a child
// carrying the mesh, so a test can turn, shift or hide either part on its own. The table-driven
// fixture reuses it to ask who gets a patch; the other tests measure the patch's centre and its
// two direction vectors.
class BlobShadowScene : public ::testing::Test {
protected:
    engine::Engine e;

    // An object at `position` whose figure is a child box of `size` lifted half its height.
    engine::GameObject& Figure(const std::string& name, const std::string& tag,
                               engine::Vec3 position, engine::Vec3 size) {
        engine::GameObject& owner = e.CreateObject(name);
        owner.SetTag(tag);
        owner.transform().SetPosition(position);
        engine::GameObject& body = e.CreateObject("Body", &owner.transform());
        body.transform().SetLocalPosition({0, size.y / 2, 0});
        body.AddComponent<graphics::MeshFilter>().mesh = graphics::Primitives::Box(size);
        body.AddComponent<graphics::MeshRenderer>();
        return owner;
    }
};

struct WhoCase {
    std::string name, tag;
    bool shadow;
    friend void PrintTo(const WhoCase& c, std::ostream* os) { *os << c.name << "/" << c.tag; }
};

class BlobShadowWho : public BlobShadowScene, public ::testing::WithParamInterface<WhoCase> {};

TEST_P(BlobShadowWho, AnimalsAndTheHorseCastOne) {
    // The box is the same for every row, so only the name and the tag can change the result.
    Figure(GetParam().name, GetParam().tag, {0, 0, 0}, {1, 1, 2});
    EXPECT_EQ(FindBlobShadows(e).size(), GetParam().shadow ? 1u : 0u);
}

// Horse and Rock share a tag and differ in outcome, so the name alone is enough for the horse.
// Mare, Rider and Foal qualify through their tags.
INSTANTIATE_TEST_SUITE_P(
    Objects, BlobShadowWho,
    ::testing::Values(WhoCase{"Horse", "Untagged", true}, WhoCase{"Mare", "Animal", true},
                      WhoCase{"Rider", "Player", true}, WhoCase{"Foal", "Ally", true},
                      WhoCase{"Rock", "Untagged", false}, WhoCase{"Ball", "Target", false}));

TEST_F(BlobShadowScene, LiesUnderTheFigureSizedToItsMeshes) {
    Figure("Horse", "Animal", {3, 0.5f, -2}, {1, 1.5f, 2.4f});
    const auto shadows = FindBlobShadows(e);
    ASSERT_EQ(shadows.size(), 1u);
    const BlobShadow& s = shadows[0];
    EXPECT_NEAR(s.center.x, 3, 1e-4f);
    EXPECT_NEAR(s.center.z, -2, 1e-4f);
    EXPECT_GT(s.center.y, 0.5f) << "just above the ground the figure stands on";
    EXPECT_LT(s.center.y, 0.6f);
    // Wider than the figure, longer along its length than across.
    EXPECT_GT(s.across.Length(), 0.5f);
    EXPECT_LT(s.across.Length(), 0.7f);
    // Both vectors are measured from the centre: half of the box's 2.4 length is 1.2 and half of
    // its width 1 is 0.5, and the patch may exceed them only by a small margin.
    EXPECT_GT(s.along.Length(), 1.2f);
    EXPECT_LT(s.along.Length(), 1.5f);
    EXPECT_NEAR(s.along.Normalized().z, 1, 1e-4f);
}

TEST_F(BlobShadowScene, TurnsWithTheFigureAndFollowsAnOffCentreBody) {
    engine::GameObject& horse = Figure("Horse", "Animal", {0, 0, 0}, {1, 1, 3});
    horse.transform().SetEulerAngles({0, 90, 0});
    // The body sits one metre ahead of the hooves' origin.
    horse.transform().children()[0]->SetLocalPosition({0, 0.5f, 1});
    const auto shadows = FindBlobShadows(e);
    ASSERT_EQ(shadows.size(), 1u);
    // Facing +x now: the patch's length runs along x, and it sits under the body.
    EXPECT_NEAR(std::abs(shadows[0].along.Normalized().x), 1, 1e-3f);
    // The child's local offset (0, 0.5, 1) turned by 90 degrees about y points along x, so the
    // centre moves to x = 1 and z returns to 0.
    EXPECT_NEAR(shadows[0].center.x, 1, 1e-3f);
    EXPECT_NEAR(shadows[0].center.z, 0, 1e-3f);
}

TEST_F(BlobShadowScene, NoneForHiddenOrBodilessAnimals) {
    // Three ways to have nothing drawn: an inactive owner, an owner with no mesh child, and an
    // active owner whose child's renderer is off. Each has a tag that would otherwise earn a
    // patch.
    Figure("Horse", "Animal", {0, 0, 0}, {1, 1, 2}).SetActive(false);
    e.CreateObject("Ghost").SetTag("Ally");
    engine::GameObject& hidden = Figure("Foal", "Ally", {5, 0, 0}, {1, 1, 1});
    hidden.transform()
        .children()[0]
        ->gameObject()
        .GetComponent<graphics::MeshRenderer>()
        ->SetEnabled(false);
    EXPECT_TRUE(FindBlobShadows(e).empty());
}

}  // namespace
}  // namespace frontend::desktop::testing
