// The sprint toggle: each press flips the sprint and raises the shared event with the new
// state, and the button shows it by sprite and size.
#include "horse/SprintButtonBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"
#include "ui/Image.h"

namespace horse {
namespace {

TEST(SprintButtonBehaviour, TwoPressesRaiseTrueThenFalseAndLeaveTheButtonAsItWas) {
    SceneRunner run(0.1f);
    engine::Engine& e = run.e;
    engine::GameObject& button = e.CreateObject("sprint_btn");
    button.transform().SetLocalScale({2, 2, 1});
    auto& image = button.AddComponent<ui::Image>("sprint");
    auto event = std::make_shared<kit::BoolEvent>();
    auto& sprint = button.AddComponentWith<SprintButtonBehaviour>([&](SprintButtonBehaviour& s) {
        s.EventToInvoke = event;
        s.normalSprite = "sprint";
        s.pressedSprite = "sprint_on";
    });
    std::vector<bool> raised;
    event->AddListener(sprint, [&](bool on) { raised.push_back(on); });
    run.RunFrames(1);
    EXPECT_FALSE(sprint.state);
    EXPECT_TRUE(VecNear(sprint.pressedScale, {2.3f, 2.3f, 1.15f}));

    sprint.OnPressedDown();
    EXPECT_TRUE(sprint.state);
    EXPECT_EQ(image.sprite, "sprint_on");
    EXPECT_TRUE(VecNear(button.transform().localScale(), {2.3f, 2.3f, 1.15f}));
    sprint.OnPressedDown();
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_EQ(image.sprite, "sprint");
    EXPECT_TRUE(VecNear(button.transform().localScale(), {2, 2, 1}));
    EXPECT_EQ(e.log().Lines().back().text, "Here");
}

}  // namespace
}  // namespace horse
