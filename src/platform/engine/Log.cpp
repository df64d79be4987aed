#include "Log.h"

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
    // One message is one line: embedded line breaks would split it for every reader.
    std::string line(text);
    for (char& c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    lines_.push_back({level, std::move(line)});
    EchoLine(lines_.back());
}

void Log::EchoFrom(std::size_t first) const {
    for (std::size_t i = first; i < lines_.size(); ++i)
        EchoLine(lines_[i]);
}

void Log::EchoLine(const LogLine& line) const {
    if (!echo_)
        return;
    std::fprintf(echo_, "%s%s\n", line.level == LogLevel::Error ? "[error] " : "",
                 line.text.c_str());
    std::fflush(echo_);
}

bool Log::Contains(std::string_view text) const {
    for (const LogLine& l : lines_) {
        if (l.text.find(text) != std::string::npos)
            return true;
    }
    return false;
}

int Log::Count(std::string_view text) const {
    int n = 0;
    for (const LogLine& l : lines_)
        n += l.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace engine
