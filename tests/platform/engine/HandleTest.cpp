// Handles to destroyed objects: reading them gives absent; dereferencing them stops a checked
// build with a message that names what they pointed at.
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

struct Pickup : engine::Component {
    int coins = 3;
};

// A destroyed coin, its behaviour and a handle to each.
struct DestroyedCoin {
    // Declared before the handles, so it is destroyed after them.
    engine::Engine e;
    engine::Handle<engine::GameObject> object;
    engine::Handle<Pickup> pickup;
    DestroyedCoin() {
        auto& go = e.CreateObject("Coin");
        pickup = &go.AddComponent<Pickup>();
        object = &go;
        e.Destroy(&go);
        // Destroy waits for the end of a frame, so without this one both handles would still point
        // at live things.
        e.Frame(0.02f);
    }
};

TEST(Handle, ToADestroyedObjectReadsAbsentWithoutStopping) {
    DestroyedCoin coin;
    EXPECT_FALSE(coin.object);
    EXPECT_FALSE(coin.pickup);
    EXPECT_EQ(coin.object.get(), nullptr);
    EXPECT_EQ(coin.pickup.get(), nullptr);
    EXPECT_TRUE(coin.pickup == nullptr);
}

#ifdef MEADOW_CHECKED_HANDLES

class HandleDeath : public ::testing::Test {
protected:
    // In this style gtest starts the test program afresh for the child process instead of carrying
    // on in a plain fork. Set in the constructor, it holds before a test body reaches
    // EXPECT_DEATH.
    HandleDeath() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(HandleDeath, ArrowOnADestroyedObjectStopsAndNamesIt) {
    // The set-up sits inside the statement, so the child process builds, destroys and
    // dereferences. The text is a regular expression matched against the child's stderr.
    EXPECT_DEATH(
        {
            DestroyedCoin coin;
            (void)coin.object->name();
        },
        "dereferenced a handle to game object 'Coin', which was destroyed");
}

TEST_F(HandleDeath, StarOnAComponentOfADestroyedObjectStopsAndNamesTypeAndObject) {
    EXPECT_DEATH(
        {
            DestroyedCoin coin;
            (void)(*coin.pickup).coins;
        },
        "dereferenced a handle to component .*Pickup of 'Coin', which was destroyed");
}

// Gate itself lives on here; only its behaviour goes, and the message must still name both.
TEST_F(HandleDeath, AComponentDestroyedAloneIsNamedToo) {
    EXPECT_DEATH(
        {
            engine::Engine e;
            auto& go = e.CreateObject("Gate");
            engine::Handle<Pickup> h(go.AddComponent<Pickup>());
            e.Destroy(h.get());
            e.Frame(0.02f);
            (void)h->coins;
        },
        "component .*Pickup of 'Gate', which was destroyed");
}

TEST_F(HandleDeath, AnEmptyHandleStopsToo) {
    EXPECT_DEATH(
        {
            engine::Handle<Pickup> none;
            (void)none->coins;
        },
        "dereferenced an empty handle");
}

#else

// Keeps the suite's name, so a build without the checks reports a skip instead of silently having
// no such tests.
TEST(HandleDeath, Checks) {
    GTEST_SKIP() << "handle checks are compiled in only in debug builds and with "
                    "MEADOW_CHECKED_HANDLES (the sanitizer build); this build defines NDEBUG";
}

#endif

}  // namespace
