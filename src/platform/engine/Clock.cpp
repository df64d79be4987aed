/*
 * Computes the game's local time as a base moment plus ticked seconds plus a manual offset. The
 * base is the device's clock until Fix stores a start, and Tick adds nothing before that. Parse
 * and Format go through LocalDateTime, which does the range checks and the calendar arithmetic.
 */
#include "Clock.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

using std::chrono::days;
using std::chrono::floor;

// The device's wall clock: system time moved by the zone's current offset from UTC.
Clock::TimePoint DeviceNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto since = floor<Clock::Duration>(now.time_since_epoch());
    // tm_gmtoff is seconds east of UTC, so a zone two hours ahead adds 7200.
    return Clock::TimePoint(since + std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace

Clock::TimePoint Clock::Now() const {
    const TimePoint base = fixed_ ? *fixed_ : DeviceNow();
    // Rounds the sum, not each frame: sixty frames of 1/60 s give 1000000 microseconds, where
    // rounding each to 16667 would give 1000020.
    const auto ticked = Duration(static_cast<Duration::rep>(std::llround(ticked_ * 1e6)));
    return base + ticked + offset_;
}

void Clock::Fix(TimePoint start) {
    fixed_ = start;
    ticked_ = 0;
    offset_ = std::chrono::seconds(0);
}

void Clock::Tick(double seconds) {
    // A single NaN would stay in the sum until the next Fix.
    if (fixed_ && std::isfinite(seconds) && seconds > 0)
        ticked_ += seconds;
}

std::optional<Clock::TimePoint> Clock::Parse(std::string_view text) {
    LocalDateTime parts;
    char tail = 0;
    const std::string copy(text);
    if (copy.size() != 19 ||
        std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &parts.year, &parts.month,
                    &parts.day, &parts.hour, &parts.minute, &parts.second, &tail) != 6)
        return std::nullopt;
    // sscanf accepts shorter fields and extra blanks, so "2025-6-02  09:00:00" yields six numbers
    // from 19 characters; the fixed separator positions reject it.
    if (copy[4] != '-' || copy[7] != '-' || copy[10] != ' ' || copy[13] != ':' || copy[16] != ':')
        return std::nullopt;
    return parts.ToTimePoint();
}

std::string Clock::Format(TimePoint t) {
    const LocalDateTime p = LocalDateTime::From(t);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", p.year, p.month, p.day, p.hour,
                       p.minute, p.second);
}

LocalDateTime LocalDateTime::From(Clock::TimePoint t) {
    // Floor, not truncation: one second before 1970 began belongs to 1969-12-31 at 23:59:59.
    const auto day = floor<days>(t);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{floor<std::chrono::seconds>(t - day)};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

std::optional<Clock::TimePoint> LocalDateTime::ToTimePoint() const {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // The range check above lets day 31 through for every month; ok() knows month lengths and leap
    // years, so April 31 stops here.
    if (!date.ok())
        return std::nullopt;
    return Clock::TimePoint(std::chrono::local_days(date)) + std::chrono::hours(hour) +
           std::chrono::minutes(minute) + std::chrono::seconds(second);
}

}  // namespace engine
