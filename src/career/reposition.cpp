#include "reposition.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace career {

void reposition::Start() {
    if (prefs().GetInt(game::Keys::Quest) == kLevel)
        StartCoroutine(Shift());
}

engine::Routine reposition::Shift() {
    co_await engine::WaitForSeconds{kDelay};
    // Added to the position at that moment, so a z of 10 becomes 12 and movement during the wait
    // is kept.
    transform().SetPosition(transform().position() + engine::Vec3{0, 0, kShift});
}

}  // namespace career
