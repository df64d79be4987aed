// The services free mode's story parts use, for their tests: physics for the check's ray, the
// widgets and immediate drawing for the prompt and the dialogue box, the screen, and the keys.
#pragma once

#include <string>
#include <string_view>

#include "app/Application.h"
#include "engine/Engine.h"
#include "input/Input.h"
#include "physics/PhysicsWorld.h"
#include "support/SceneRunner.h"
#include "ui/DrawCommand.h"
#include "ui/Ui.h"

namespace freemode::testing {

class StoryScene : public SceneTest {
protected:
    StoryScene() {
        e.AddSubsystem<physics::PhysicsWorld>(e);
        e.AddSubsystem<ui::Ui>(e);
        e.AddSubsystem<app::Application>(e);
    }

    // The key goes down in the next frame and up in the one after.
    void Press(std::string key) {
        in.QueueKeyPress(std::move(key));
        RunFrames(2);
    }
    // The label with that text drawn in the last drawing pass, or nullptr.
    const ui::DrawCommand* DrawnLabel(std::string_view text) const {
        for (const ui::DrawCommand& c : e.Get<ui::Ui>().gui().commands()) {
            if (c.kind == ui::DrawCommand::Kind::Label && c.text == text)
                return &c;
        }
        return nullptr;
    }

    input::Input& in = e.AddSubsystem<input::Input>(e);
};

}  // namespace freemode::testing
