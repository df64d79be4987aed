/*
 * Hands the delay to the engine once at start; later changes to `duration` are not read.
 */
#include "DestroyObjectC.h"

#include "engine/Engine.h"

namespace extras {

void DestroyObjectC::Start() {
    engine().Destroy(&gameObject(), duration);
}

}  // namespace extras
