/*
 * Looks the selector up afresh on each call; an empty handle falls through to the final 0.
 */
#include "LevelInPlay.h"

#include "levels.h"
#include "levels1.h"

namespace flow {

int LevelInPlay(int mode) {
    if (mode == 1) {
        if (const levels* selector = levels::instance->get())
            return selector->levelno;
    } else if (mode == 3) {
        if (const levels1* selector = levels1::instance->get())
            return selector->levelno;
    }
    return 0;
}

}  // namespace flow
