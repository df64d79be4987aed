// Unparent: out of its parent where it stands, kept across scene loads, and gone the frame
// after its player is.
#include "extras/Unparent.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace {

using engine::GameObject;

// One way for the object to get its player, through the field or by the tag, and what becomes of
// it.
struct PlayerCase {
    const char* name;
    bool given;         // the scene sets `player`
    bool tagged;        // an object tagged "Player" exists
    bool destroyFirst;  // the player is destroyed after the start
    bool survives;
};

// GoogleTest finds this by overload and prints the name for a failing case instead of the struct's
// bytes.
void PrintTo(const PlayerCase& c, std::ostream* os) {
    *os << c.name;
}

class UnparentPlayers : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(UnparentPlayers, KeepTheObjectWhileTheirPlayerLives) {
    const PlayerCase& c = GetParam();
    SceneRunner run(0.1f);
    engine::Engine& e = run.e;
    GameObject& player = e.CreateObject("Rider");
    if (c.tagged)
        player.SetTag("Player");
    GameObject& parent = e.CreateObject("Saddle");
    parent.transform().SetPosition({3, 1, 0});
    GameObject& pet = e.CreateObject("Pet", &parent.transform());
    pet.transform().SetLocalPosition({1, 0, 0});
    pet.AddComponentWith<extras::Unparent>([&](extras::Unparent& u) {
        if (c.given)
            u.player = engine::Handle<GameObject>(player);
    });
    const engine::Handle<GameObject> held(pet);
    run.RunFrames(1);
    ASSERT_TRUE(held);
    EXPECT_EQ(pet.transform().parent(), nullptr);
    EXPECT_TRUE(VecNear(pet.transform().position(), {4, 1, 0}));
    if (c.destroyFirst)
        e.Destroy(&player);
    run.RunFrames(2);
    EXPECT_EQ(held.get() != nullptr, c.survives);
}

INSTANTIATE_TEST_SUITE_P(
    Player, UnparentPlayers,
    ::testing::Values(PlayerCase{"given and alive", true, false, false, true},
                      PlayerCase{"found by its tag", false, true, false, true},
                      PlayerCase{"given, then destroyed", true, false, true, false},
                      PlayerCase{"found, then destroyed", false, true, true, false}));

TEST(Unparent, WithNoPlayerToBeFoundItGoesAtOnce) {
    SceneRunner run(0.1f);
    engine::Engine& e = run.e;
    GameObject& pet = e.CreateObject("Pet");
    pet.AddComponent<extras::Unparent>();
    const engine::Handle<GameObject> held(pet);
    run.RunFrames(1);
    EXPECT_FALSE(held);
}

}  // namespace
