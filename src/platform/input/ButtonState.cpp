#include "ButtonState.h"

namespace input {

void ButtonState::Latch() {
    down_ = false;
    up_ = false;
    while (!pending_.empty()) {
        const bool goesDown = pending_.front();
        if (goesDown == held_) {  // a repeated down or a stray up changes nothing
            pending_.pop_front();
            continue;
        }
        if (down_ || up_)
            break;  // one edge per frame; the rest waits for the next
        held_ = goesDown;
        (goesDown ? down_ : up_) = true;
        pending_.pop_front();
    }
}

}  // namespace input
