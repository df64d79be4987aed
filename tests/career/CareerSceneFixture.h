// A small career or race level for the career behaviours: the HUD (GUIFunctions with its hud,
// joystick and outcome popups), the level clock, the outcome controller with its success
// cameras, destroy counter and sound source, a main camera and a "horse" tagged "Animal" that
// the test moves by hand, with physics, widgets and sound. The save's mode is arranged before
// Enter builds the scene.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "animation/Animator.h"
#include "engine/Engine.h"

namespace flow {
class GUIFunctions;
class QuestManager;
class Timer;
}  // namespace flow

namespace career::testing {

class CareerSceneFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;

protected:
    CareerSceneFixture();
    ~CareerSceneFixture() override;

    // Builds the level in `mode` (1 career, 3 race), adds the test's own objects through
    // `extra`, and runs one frame so that every start step has run.
    void Enter(int mode, const std::function<void(engine::Engine&)>& extra = {});
    void RunFor(float seconds);
    bool Active(std::string_view name) const;
    // An opponent's animator: one bool parameter "run".
    static std::shared_ptr<const animation::AnimatorController> RunnerController();

    flow::GUIFunctions& gui() const;
    flow::QuestManager& outcome() const;
    flow::Timer& clock() const;
    engine::GameObject& horse() const;

    engine::Engine e;
};

}  // namespace career::testing
