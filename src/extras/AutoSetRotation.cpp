/*
 * Replaces the object's rotation with the configured angles at start and leaves it alone
 * afterwards.
 */
#include "AutoSetRotation.h"

#include "engine/Engine.h"

namespace extras {

void AutoSetRotation::Start() {
    transform().SetEulerAngles(rotationSet);
}

}  // namespace extras
