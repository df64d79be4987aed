// The level scene of the test kit (support/LevelFixture.h) as the career behaviours need it: a
// horse tagged "Animal" (a small kinematic sphere with an animator) that the tests put where
// they like, trigger volumes and other bodies. Physics delivers the trigger contacts as in a
// level.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "animation/Animator.h"
#include "support/LevelFixture.h"

namespace input {
class VirtualJoystick;
}  // namespace input

namespace career::testing {

class CareerSceneFixture : public LevelFixture {
public:
    // Where the horse and every Body start: far from every volume and prop.
    static constexpr engine::Vec3 kAway{40, 0, 40};

protected:
    // Builds the level in `mode` (1 career, 3 race) with the horse, adds the test's own objects
    // through `extra`, and runs one frame so that every start step has run.
    void Enter(int mode, const std::function<void(engine::Engine&)>& extra = {});

    // A trigger box standing on the ground at `at`, `across` metres wide.
    engine::GameObject& Volume(std::string name, engine::Vec3 at, float across = 2);
    // A kinematic body of that tag, like the horse, at `at`.
    engine::GameObject& Body(std::string name, std::string tag, engine::Vec3 at = kAway);
    // Puts the body there and runs two frames, so that the contacts are delivered.
    void Move(engine::GameObject& body, engine::Vec3 to);

    // An opponent's animator: one bool parameter "run".
    static std::shared_ptr<const animation::AnimatorController> RunnerController();

    input::VirtualJoystick& stick() const;
    engine::GameObject& horse() const { return Get("Horse"); }
};

}  // namespace career::testing
