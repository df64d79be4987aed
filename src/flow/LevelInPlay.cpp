#include "LevelInPlay.h"

#include "levels.h"
#include "levels1.h"

namespace flow {

int LevelInPlay(game::Mode mode) {
    if (mode == game::Mode::Career) {
        if (const levels* selector = levels::instance->get())
            return selector->levelno;
    } else if (mode == game::Mode::Race) {
        if (const levels1* selector = levels1::instance->get())
            return selector->levelno;
    }
    return 0;
}

}  // namespace flow
