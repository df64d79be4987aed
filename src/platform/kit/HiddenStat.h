// The stats a character sheet does not show; equipment grants them.
#pragma once

namespace kit {

struct HiddenStat {
    bool doubleJump = false;
    int drainTouch = 0;
    int autoGuard = 0;  // percent: the chance to guard a hit
    int mpReduce = 0;
};

}  // namespace kit
