// The local date and time the game sees (daily rewards count days with it). The script
// player can move it forward; the offset is the only state.
#pragma once

#include <chrono>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint Now() const { return std::chrono::system_clock::now() + offset_; }
    void Advance(std::chrono::seconds s) { offset_ += s; }
    std::chrono::seconds Offset() const { return offset_; }

private:
    std::chrono::seconds offset_{0};
};

}  // namespace engine
