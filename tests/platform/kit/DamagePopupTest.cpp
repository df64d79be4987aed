// The damage popup: drawn where its character stands as the current camera sees it, rising,
// gone after its duration; not drawn while the world is held.
#include <gtest/gtest.h>

#include <vector>

#include "app/Application.h"
#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "graphics/Cameras.h"
#include "kit/DamagePopup.h"
#include "support/SceneRunner.h"
#include "ui/Ui.h"

namespace kit::testing {
namespace {

class DamagePopupTest : public SceneTest {
protected:
    DamagePopupTest() {
        e.AddSubsystem<ui::Ui>(e);
        e.AddSubsystem<app::Application>(e);
        e.AddSubsystem<graphics::Cameras>();
    }

    void AddCamera() { e.CreateObject("Camera").AddComponent<graphics::Camera>(); }

    DamagePopup& Popup(engine::Vec3 at) {
        engine::GameObject& object = e.CreateObject("Popup");
        object.transform().SetPosition(at);
        DamagePopup& popup = object.AddComponent<DamagePopup>();
        popup.damage = "42";
        return popup;
    }

    std::vector<ui::DrawCommand> Labels() const {
        std::vector<ui::DrawCommand> out;
        for (const ui::DrawCommand& c : e.Get<ui::Ui>().gui().commands()) {
            if (c.kind == ui::DrawCommand::Kind::Label)
                out.push_back(c);
        }
        return out;
    }
};

TEST_F(DamagePopupTest, ShowsItsTextAtItsScreenPointAndRises) {
    AddCamera();
    Popup({0, 0, 5});
    RunFrames(1);
    std::vector<ui::DrawCommand> labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "42");
    const engine::Vec2 centre = labels[0].rect.Center();
    const engine::Vec2 screenCentre{app::Application::kDefaultScreen.width / 2.0f,
                                    app::Application::kDefaultScreen.height / 2.0f};
    EXPECT_NEAR(centre.x, screenCentre.x, 1);
    EXPECT_NEAR(centre.y, screenCentre.y, 10) << "straight ahead of the camera";

    RunFor(0.5f);
    labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NEAR(labels[0].rect.Center().x, centre.x, 0.5f);
    EXPECT_LT(labels[0].rect.Center().y, centre.y - 10) << "higher on the screen";
}

TEST_F(DamagePopupTest, GoesAfterItsDuration) {
    AddCamera();
    Popup({0, 0, 5});
    RunFor(0.9f);
    EXPECT_TRUE(Active("Popup"));
    RunFor(0.2f);
    EXPECT_FALSE(Active("Popup"));
    RunFrames(1);
    EXPECT_TRUE(Labels().empty());
}

TEST_F(DamagePopupTest, IsNotDrawnBehindTheCameraNorWithoutOne) {
    Popup({0, 0, 5});
    RunFrames(1);
    EXPECT_TRUE(Labels().empty()) << "no camera";
    AddCamera();
    RunFrames(1);
    EXPECT_EQ(Labels().size(), 1u);
    Get("Popup").transform().SetPosition({0, 0, -5});
    RunFrames(1);
    EXPECT_TRUE(Labels().empty()) << "behind the camera";
}

TEST_F(DamagePopupTest, IsNotDrawnWhileTheWorldIsHeld) {
    AddCamera();
    Popup({0, 0, 5});
    e.time().SetTimeScale(0);
    RunFrames(2);
    EXPECT_TRUE(Labels().empty()) << "a pause panel is not drawn over";
    e.time().SetTimeScale(1);
    RunFrames(1);
    EXPECT_EQ(Labels().size(), 1u) << "back with play";
}

}  // namespace
}  // namespace kit::testing
