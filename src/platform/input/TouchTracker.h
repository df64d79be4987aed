// Keeps the list of touches from frame to frame. Front ends report what fingers did (Began,
// Moved, Ended, Canceled); Latch turns that into this frame's list: a finger that did nothing
// is Stationary, an ended or cancelled finger is listed for one frame and then dropped, and a
// finger that began is shown as Began for one frame even if it already ended again.
#pragma once

#include <vector>

#include "Touch.h"
#include "engine/Log.h"

namespace input {

class TouchTracker {
public:
    explicit TouchTracker(engine::Log& log) : log_(log) {}

    void Queue(const Touch& event) { pending_.push_back(event); }
    void Latch();
    void Reset();
    const std::vector<Touch>& touches() const { return touches_; }

private:
    // False when the event must wait for the next frame.
    bool Apply(const Touch& event);
    Touch* FindFinger(int fingerId);

    engine::Log& log_;
    std::vector<Touch> pending_;
    std::vector<Touch> touches_;
};

}  // namespace input
