// What the HUD's controls ask of a character on the ground this frame: the stick (the HUD's
// joystick, which the keys and the game controller hold too) as a direction on the ground in
// the view's axes (stick up: away from the camera), and the run and jump buttons. The career
// horse and the free-mode character read the same controls through it.
#pragma once

#include <string_view>

#include "engine/Math.h"

namespace engine {
class Engine;
}

namespace kit {

struct MoveInput {
    engine::Vec2 stick;      // as the joystick reads, each axis -1..1
    engine::Vec3 direction;  // on the ground, at most one long
    bool run = false;        // the run button is held
    bool jump = false;       // the jump button went down this frame

    static MoveInput Read(engine::Engine& engine, std::string_view runButton,
                          std::string_view jumpButton);
};

}  // namespace kit
