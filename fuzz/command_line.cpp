// Any words as the executable's command line (the input split at NUL bytes): the parse ends in
// options, help or one line naming the problem, never in a crash or an escaping exception.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Scratch.h"
#include "frontend/headless/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words = {"meadow"};
    std::string word;
    for (std::size_t i = 0; i < size && words.size() < 64; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty())
        words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words)
        argv.push_back(w.c_str());
    argv.push_back(nullptr);

    std::ostringstream out;
    std::ostringstream errors;
    const auto parsed = frontend::headless::ParseCommandLine(static_cast<int>(words.size()),
                                                             argv.data(), out, errors);
    if (parsed.exitCode && *parsed.exitCode == 2) {
        const std::string said = errors.str();
        if (said.empty() || said.find('\n') != said.size() - 1)
            fuzz::Broken();  // one line, always
    }
    if (!parsed.exitCode && !errors.str().empty())
        fuzz::Broken();
    return 0;
}
