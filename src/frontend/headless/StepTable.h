// The step kinds a script may use, looked up by the first one or two words of a line.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "StepKind.h"

namespace frontend::headless {

class StepTable {
public:
    // Adds a kind; a second kind with the same name replaces the first.
    void Add(StepKind kind);

    struct Match {
        std::shared_ptr<const StepKind> kind;  // nullptr when nothing matched
        std::size_t nameWords = 0;             // how many words the name took
        std::string error;                     // why nothing matched
    };
    // Matches the longest step name at the start of `words` (which must not be empty).
    Match Find(const std::vector<std::string>& words) const;

    // Every step name, sorted.
    std::vector<std::string> Names() const;

private:
    // The second words of the two-word names that start with `first` ("scene", "log", ...).
    std::vector<std::string> Qualifiers(std::string_view first) const;

    std::map<std::string, std::shared_ptr<const StepKind>, std::less<>> kinds_;
};

}  // namespace frontend::headless
