// A small career level for the task components: the HUD (GUIFunctions) with its joystick, the
// navigation canvas and the outcome popups, the level clock, the outcome controller with its
// success camera, and a horse ("Animal": a small kinematic sphere with an animator) that the
// tests put where they like. The physics world delivers the trigger contacts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

class TaskFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr engine::Vec3 kAway{40, 0, 40};

protected:
    TaskFixture();
    ~TaskFixture() override;

    // A trigger box standing on the ground at `at`, `across` metres wide.
    engine::GameObject& Volume(std::string name, engine::Vec3 at, float across = 2);
    // A body of that tag, like the horse, far from everything.
    engine::GameObject& Body(std::string name, std::string tag);
    // Puts the body there and runs two frames, so that the contacts are delivered.
    void Move(engine::GameObject& body, engine::Vec3 to);
    void Frames(int n);
    void RunFor(float seconds);
    int LogCount(std::string_view text) const;
    bool Shown(std::string_view name) const { return e.Find(name) != nullptr; }

    flow::GUIFunctions& gui() const;
    flow::QuestManager& outcome() const;
    flow::Timer& clock() const;
    input::VirtualJoystick& stick() const;

    engine::Engine e;
    engine::GameObject* horse = nullptr;
};

}  // namespace career::testing
