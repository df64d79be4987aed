// The local date and time the game sees (the rewards count days and minutes with it). A window
// run reads the device's wall clock; a headless run fixes it at a start moment, after which it
// moves only with the frames' unscaled time and with Advance, so that a script can check a
// countdown to the second. Local time is a wall-clock value: adding a day adds 24 hours.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Clock {
public:
    using Duration = std::chrono::microseconds;
    using TimePoint = std::chrono::local_time<Duration>;

    // The moment a headless run starts at unless told otherwise.
    static constexpr std::string_view kHeadlessStart = "2025-06-02 09:00:00";

    TimePoint Now() const;
    // From now on the clock stands at `start` and moves only with Tick and Advance.
    void Fix(TimePoint start);
    bool fixed() const { return fixed_.has_value(); }
    // A frame's unscaled seconds; a clock that follows the device ignores them.
    void Tick(double seconds);
    void Advance(std::chrono::seconds s) { offset_ += s; }
    std::chrono::seconds Offset() const { return offset_; }

    // "YYYY-MM-DD HH:MM:SS" as a local moment; nullopt for anything else (a day that does not
    // exist, like 2025-02-30, included).
    static std::optional<TimePoint> Parse(std::string_view text);
    // The same form back.
    static std::string Format(TimePoint t);

private:
    std::optional<TimePoint> fixed_;
    double ticked_ = 0;  // seconds, kept apart so that many small frames do not round away
    std::chrono::seconds offset_{0};
};

// The calendar parts of a local moment, as the save keeps them.
struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    static LocalDateTime From(Clock::TimePoint t);
    // nullopt when the parts name no real moment (month 13, February 30, hour 24, ...).
    std::optional<Clock::TimePoint> ToTimePoint() const;
};

}  // namespace engine
