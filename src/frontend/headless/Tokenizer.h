// Splits one script line into words. Words are separated by spaces or tabs; a word with
// spaces is written in double quotes, where \" is a quote and \\ a backslash. A line whose
// first visible character is '#' is a comment and has no words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frontend::headless {

struct Tokens {
    std::vector<std::string> words;
    std::string error;  // empty when the line is well formed
    bool ok() const { return error.empty(); }
};

Tokens Tokenize(std::string_view line);
// The word as a line writes it so that Tokenize reads it back: as it is when it can stand
// alone, else in quotes (an empty word, spaces, quotes, backslashes, a leading '#').
std::string Quoted(std::string_view word);

}  // namespace frontend::headless
