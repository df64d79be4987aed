// A legacy animation clip as the game knows it: a name, a length and what happens at its end.
// The poses themselves belong to the renderer's model; the game only names and times clips.
#pragma once

#include <string>

namespace animation {

enum class WrapMode {
    Once,  // stops (and rewinds) at its end
    Loop,  // starts again from the beginning
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds at speed 1
    WrapMode wrapMode = WrapMode::Once;
};

}  // namespace animation
