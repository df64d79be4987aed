#include "MoveInput.h"

#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "graphics/GroundAxes.h"
#include "input/Input.h"

namespace kit {

MoveInput MoveInput::Read(engine::Engine& engine, std::string_view runButton,
                          std::string_view jumpButton) {
    const auto& input = engine.Get<input::Input>();
    MoveInput read;
    read.stick = {input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
    const engine::Vec3 wanted =
        graphics::GroundAxes::OfCamera(graphics::Camera::Current(engine)).Direction(read.stick);
    // A corner of the stick is no faster than its edge.
    read.direction = wanted.SqrLength() > 1 ? wanted.Normalized() : wanted;
    read.run = input.GetButton(runButton);
    read.jump = input.GetButtonDown(jumpButton);
    return read;
}

}  // namespace kit
