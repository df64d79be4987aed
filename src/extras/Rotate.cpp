/*
 * Keeps its own copy of the angles and writes them back whole each frame, so turns made by other
 * code are overwritten.
 */
#include "Rotate.h"

#include "engine/Engine.h"

namespace extras {

void Rotate::Start() {
    angles_ = transform().eulerAngles();
}

void Rotate::Update() {
    angles_.y += kDegreesPerSecond * time().deltaTime();
    transform().SetEulerAngles(angles_);
}

}  // namespace extras
