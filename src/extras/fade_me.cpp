/*
 * Lowers the alpha by 0.0005 a frame, so a fade from 1 takes about 2000 frames, some 33 seconds at
 * 60 frames per second.
 */
#include "fade_me.h"

namespace extras {

void fade_me::Update() {
    if (ui::Image* image = fadar.get())
        image->color.a -= kStep;
}

}  // namespace extras
