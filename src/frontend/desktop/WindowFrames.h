// What a playthrough script drives when it plays in the window: the window's own frames (its
// events, the game's frame, the drawing, shown on the screen) and pictures of what it shows.
#pragma once

#include <string>

namespace frontend::desktop {

class WindowFrames {
public:
    virtual ~WindowFrames() = default;
    // One frame of `seconds` of game time, drawn and shown.
    virtual void Run(float seconds) = 0;
    // Saves what the window shows after the last frame as a PNG at `path`; returns why it
    // could not, or an empty string.
    virtual std::string Screenshot(const std::string& path) = 0;
};

}  // namespace frontend::desktop
