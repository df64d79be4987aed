// One key or button as the game sees it: went down this frame, is held, went up this frame.
// Front ends queue raw down/up events between frames; Latch applies them at the start of a
// frame, at most one edge per frame, so a press and release queued together still show as
// "down" for exactly one frame (and held in it), and the release comes in the frame after.
#pragma once

#include <deque>

namespace input {

class ButtonState {
public:
    void QueueDown() { pending_.push_back(true); }
    void QueueUp() { pending_.push_back(false); }
    void Latch();
    void Reset() { *this = ButtonState{}; }

    bool down() const { return down_; }
    bool held() const { return held_; }
    bool up() const { return up_; }
    bool idle() const { return !held_ && !down_ && !up_ && pending_.empty(); }

private:
    std::deque<bool> pending_;  // true = down
    bool held_ = false, down_ = false, up_ = false;
};

}  // namespace input
