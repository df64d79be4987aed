/*
 * Asks the engine once, on Awake, to carry the object over scene loads.
 */
#include "DontDestroyOnloadC.h"

#include "engine/Engine.h"

namespace extras {

void DontDestroyOnloadC::Awake() {
    engine().DontDestroyOnLoad(gameObject());
}

}  // namespace extras
