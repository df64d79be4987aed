// A small career or race level for the career behaviours: the HUD (GUIFunctions with its
// joystick, control and navigation canvases and outcome popups), the level clock, the outcome
// controller with its success cameras, destroy counter and sound source, a main camera and a
// horse tagged "Animal" (a small kinematic sphere with an animator) that the tests put where
// they like. Input, widgets, physics (the trigger contacts) and sound run as in a level. The
// save's mode is arranged by Enter before it builds the scene.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "animation/Animator.h"
#include "engine/Engine.h"

namespace flow {
class GUIFunctions;
class QuestManager;
class Timer;
}  // namespace flow

namespace input {
class VirtualJoystick;
}  // namespace input

namespace career::testing {

class CareerSceneFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;
    // Where the horse and every Body start: far from every volume and prop.
    static constexpr engine::Vec3 kAway{40, 0, 40};

protected:
    CareerSceneFixture();
    ~CareerSceneFixture() override;

    // Builds the level in `mode` (1 career, 3 race), adds the test's own objects through
    // `extra`, and runs one frame so that every start step has run.
    void Enter(int mode, const std::function<void(engine::Engine&)>& extra = {});

    // A trigger box standing on the ground at `at`, `across` metres wide.
    engine::GameObject& Volume(std::string name, engine::Vec3 at, float across = 2);
    // A kinematic body of that tag, like the horse, at `at`.
    engine::GameObject& Body(std::string name, std::string tag, engine::Vec3 at = kAway);
    // Puts the body there and runs two frames, so that the contacts are delivered.
    void Move(engine::GameObject& body, engine::Vec3 to);

    void Frames(int n);
    // Whole frames, counted rather than summed, so that a wait of 1 s is 60 frames.
    void RunFor(float seconds);
    // How many log lines hold `text`.
    int LogCount(std::string_view text) const;
    // Found by name and active in the hierarchy.
    bool Active(std::string_view name) const { return e.Find(name) != nullptr; }

    // An opponent's animator: one bool parameter "run".
    static std::shared_ptr<const animation::AnimatorController> RunnerController();

    flow::GUIFunctions& gui() const;
    flow::QuestManager& outcome() const;
    flow::Timer& clock() const;
    input::VirtualJoystick& stick() const;
    engine::GameObject& horse() const;

    engine::Engine e;
};

}  // namespace career::testing
