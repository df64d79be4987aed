/*
 * Turns by speed times frame time: 90 over 0.02 s gives 1.8 degrees.
 */
#include "rotateHorse.h"

#include "engine/Engine.h"

namespace horse {

void rotateHorse::Update() {
    transform().Rotate({0, speed * time().deltaTime(), 0});
}

}  // namespace horse
