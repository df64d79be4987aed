/*
 * Moves the object every frame and reverses its velocity when a timer runs out.
 */
#include "UpDownObjectC.h"

#include "engine/Engine.h"

namespace extras {

void UpDownObjectC::Update() {
    const float dt = time().deltaTime();
    transform().Translate(engine::Vec3{moveX, moveY, moveZ} * dt, true);
    // The check follows the move, so the turning frame still moves the old way and adds no time.
    // At a steady 0.25 seconds a frame and a `duration` of 1, a leg takes five frames.
    if (wait_ >= duration) {
        moveX = -moveX;
        moveY = -moveY;
        moveZ = -moveZ;
        wait_ = 0;
    } else {
        wait_ += dt;
    }
}

}  // namespace extras
