// The platform log: one line per message, normal or error level, kept for read-back by the
// script player and the tests, and echoed to a stream when one is set.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Normal, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    void Info(std::string_view text) { Write(LogLevel::Normal, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when some line logged so far contains `text`.
    bool Contains(std::string_view text) const;
    // How many lines logged so far contain `text`.
    int Count(std::string_view text) const;
    // Where lines are echoed; nullptr keeps them silent (the default in tests).
    void SetEcho(std::FILE* out) { echo_ = out; }
    // Echoes the lines logged so far from index `first` on: lines held back until it was known
    // whether they are true for this run.
    void EchoFrom(std::size_t first) const;
    void Clear() { lines_.clear(); }

private:
    void EchoLine(const LogLine& line) const;

    std::vector<LogLine> lines_;
    std::FILE* echo_ = nullptr;
};

}  // namespace engine
