/*
 * Keeps step kinds in a map sorted by full name and resolves the first words of a line to one of
 * them. Find tries the two-word key, then the one-word key, and only after both miss scans the
 * names for second words to build a helpful error.
 */
#include "StepTable.h"

#include <fmt/format.h>

namespace frontend::headless {

void StepTable::Add(StepKind kind) {
    // Copied before the move: an assignment evaluates its right side first, so kind.name would
    // already be moved from when the key is read.
    std::string name = kind.name;
    kinds_[std::move(name)] = std::make_shared<const StepKind>(std::move(kind));
}

StepTable::Match StepTable::Find(const std::vector<std::string>& words) const {
    if (words.size() >= 2) {
        if (auto it = kinds_.find(words[0] + " " + words[1]); it != kinds_.end()) {
            return {it->second, 2, {}};
        }
    }
    if (auto it = kinds_.find(words[0]); it != kinds_.end())
        return {it->second, 1, {}};

    const std::vector<std::string> qualifiers = Qualifiers(words[0]);
    if (qualifiers.empty())
        return {nullptr, 0, fmt::format("unknown step \"{}\"", words[0])};
    const std::string choices = fmt::format("{}", fmt::join(qualifiers, ", "));
    if (words.size() < 2) {
        return {nullptr, 0, fmt::format("\"{}\" needs one of: {}", words[0], choices)};
    }
    return {nullptr, 0,
            fmt::format("unknown step \"{} {}\"; {} takes one of: {}", words[0], words[1], words[0],
                        choices)};
}

std::vector<std::string> StepTable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, kind] : kinds_)
        names.push_back(name);
    return names;
}

std::vector<std::string> StepTable::Qualifiers(std::string_view first) const {
    std::vector<std::string> out;
    for (const auto& [name, kind] : kinds_) {
        const std::string_view n = name;
        // The size test keeps the index below in range. For "expect", the name "expect scene"
        // gives "scene", while "expected" fails the space test.
        if (n.size() > first.size() && n.substr(0, first.size()) == first &&
            n[first.size()] == ' ') {
            out.emplace_back(n.substr(first.size() + 1));
        }
    }
    return out;
}

}  // namespace frontend::headless
