// The pick-up: only a body carrying the animal controller's marker (the player's horse) takes
// it; then what comes next is switched on, the sound plays on after it, and it is gone. The
// tag does not decide: an enemy, a projectile, even an untended "Animal" pass through.
#include "extras/DestroyOnPlayerTrigger.h"

#include <gtest/gtest.h>

#include <functional>

#include "audio/AudioSource.h"
#include "engine/Engine.h"
#include "kit/Animal.h"
#include "physics/CharacterController.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"

namespace {

using engine::GameObject;

struct BodyCase {
    const char* name;
    // Gives the body its components and tag; the test itself creates and moves the object.
    std::function<void(GameObject&)> make;
    bool takes;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages in
// place of the raw bytes of the struct.
void PrintTo(const BodyCase& c, std::ostream* os) {
    *os << c.name;
}

class PickUpBodies : public ::testing::TestWithParam<BodyCase>, protected SceneRunner {
protected:
    // Frames of one fixed step.
    PickUpBodies() : SceneRunner(0.02f) {}
    const bool platform = (AddTestPlatform(e), true);
};

TEST_P(PickUpBodies, OnlyTheHorseTakesThePickUp) {
    GameObject& next = e.CreateObject("Sparkle");
    next.SetActive(false);
    GameObject& pickUp = e.CreateObject("PickUp");
    pickUp.transform().SetPosition({0, 1, 0});
    auto& volume = pickUp.AddComponent<physics::SphereCollider>();
    volume.SetRadius(0.5f);
    pickUp.AddComponentWith<extras::DestroyOnPlayerTrigger>([&](extras::DestroyOnPlayerTrigger& d) {
        d.Clip = audio::AudioClip::Make("chime", 1000, std::vector<float>(500, 0.5f));
        d.Next = engine::Handle<GameObject>(next);
    });
    const engine::Handle<GameObject> held(pickUp);
    RunFrames(1);
    EXPECT_TRUE(volume.isTrigger()) << "made a trigger at its start";

    GameObject& body = e.CreateObject("Body");
    body.transform().SetPosition({3, 0, 0});
    GetParam().make(body);
    RunFrames(1);
    body.transform().SetPosition({0, 0, 0});
    RunFrames(5);

    const bool takes = GetParam().takes;
    EXPECT_EQ(held.get() == nullptr, takes);
    EXPECT_EQ(next.activeSelf(), takes);
    EXPECT_EQ(e.FindObjectOfType<audio::AudioSource>() != nullptr, takes)
        << "the sound plays on its own object";
}

INSTANTIATE_TEST_SUITE_P(
    Trigger, PickUpBodies,
    ::testing::Values(BodyCase{"the horse",
                               [](GameObject& b) {
                                   b.AddComponent<kit::Animal>();
                                   b.AddComponent<physics::CharacterController>();
                               },
                               true},
                      BodyCase{"an enemy",
                               [](GameObject& b) {
                                   b.SetTag("Enemy");
                                   b.AddComponent<physics::CharacterController>();
                               },
                               false},
                      BodyCase{"tagged Animal without the marker",
                               [](GameObject& b) {
                                   // Has the same controller as the horse and differs from it in
                                   // carrying the tag in place of the kit::Animal component, which
                                   // shows that the component decides.
                                   b.SetTag("Animal");
                                   b.AddComponent<physics::CharacterController>();
                               },
                               false},
                      BodyCase{"a projectile",
                               [](GameObject& b) {
                                   b.AddComponent<physics::SphereCollider>().SetRadius(0.2f);
                                   b.AddComponent<physics::Rigidbody>().SetUseGravity(false);
                                   b.transform().SetPosition({3, 1, 0});
                               },
                               false}));

}  // namespace
