#include "Mode.h"

#include "PrefKeys.h"
#include "engine/PrefStore.h"

namespace game {

Mode ReadMode(const engine::PrefStore& prefs) {
    return static_cast<Mode>(prefs.GetInt(Keys::m));
}

void WriteMode(engine::PrefStore& prefs, Mode mode) {
    prefs.SetInt(Keys::m, static_cast<int>(mode));
}

}  // namespace game
